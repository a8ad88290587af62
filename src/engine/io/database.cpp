/*
 * Runs SQL text with a row of cells as arguments over one SQLite connection and gives the results
 * back as rows of cells. Each distinct text is prepared once and its statement kept until the
 * destructor. Failing result codes become exceptions, and on these a transaction rolls back.
 */
#include "engine/io/database.h"

#include <sqlite3.h>

namespace tessara {
namespace {

int bind(sqlite3_stmt* statement, int index, const Database::Cell& cell) {
  if (auto* whole = std::get_if<long long>(&cell)) return sqlite3_bind_int64(statement, index, *whole);
  if (auto* real = std::get_if<double>(&cell)) return sqlite3_bind_double(statement, index, *real);
  if (auto* text = std::get_if<std::string>(&cell))
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  return sqlite3_bind_null(statement, index);
}

Database::Cell column(sqlite3_stmt* statement, int index) {
  const int type = sqlite3_column_type(statement, index);
  if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, index);
  if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, index);
  if (type == SQLITE_NULL) return {};
  // Text and blobs both come back as plain bytes. A blob of no length gives a null pointer, which
  // must not reach the string's constructor.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
}

// As a URI, which alone can say that nothing else changes the file, so that SQLite makes no journal beside it.
std::string unchangingFile(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : file.string()) uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
  return uri + "?immutable=1";
}

}  // namespace

Database::Database(const std::filesystem::path& file, bool writable) {
  const int result = writable ? sqlite3_open(file.c_str(), &connection_)
                              : sqlite3_open_v2(unchangingFile(file).c_str(), &connection_,
                                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (result != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and no destructor runs for a
    // constructor that throws.
    sqlite3_close(connection_);
    throw DatabaseError(sqlite3_errstr(result), false);
  }
}

Database::~Database() {
  // Statements go first, since sqlite3_close refuses while one is left.
  for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(connection_);
}

void Database::check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw DatabaseError(sqlite3_errstr(result),
                      result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR,
                      result == SQLITE_FULL);
}

std::vector<Database::Row> Database::run(const std::string& sql, const Row& arguments) {
  // A reference into the map, so that preparing fills the cached entry. A failed prepare leaves it
  // null, and the next call tries again.
  sqlite3_stmt*& statement = statements_[sql];
  if (!statement) check(sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr));
  // SQLite counts placeholders from 1. A reset keeps the bindings, so a placeholder given no
  // argument would reuse the value from the last run.
  for (int i = 0; i < std::ssize(arguments); ++i) check(bind(statement, i + 1, arguments[i]));
  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(column(statement, i));
  }
  // Comes before the check, which may throw, so that the cached statement is never left half run.
  sqlite3_reset(statement);
  check(result);
  return rows;
}

void Database::transaction(const std::function<void()>& body) {
  run("BEGIN IMMEDIATE");
  try {
    body();
    run("COMMIT");
  } catch (...) {
    // Not through run(), whose exception would replace the one in flight. SQLite may already have
    // rolled back by itself, and then this fails without effect.
    sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace tessara
