#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tessara {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& what, bool damaged, bool full = false)
      : runtime_error(what), damaged(damaged), full(full) {}
  bool damaged;
  bool full;  // the disk has no room, as opposed to a file that cannot be written at all
};

// The little of SQLite that the store needs. Every failure is a DatabaseError.
class Database {
 public:
  using Cell = std::variant<std::monostate, long long, double, std::string>;
  using Row = std::vector<Cell>;

  // One that is not `writable` is read as it is, and no journal is made beside it; every write fails.
  explicit Database(const std::filesystem::path& file, bool writable = true);
  Database(const Database&) = delete;
  ~Database();

  std::vector<Row> run(const std::string& sql, const Row& arguments = {});
  // Rolls back when `body` throws.
  void transaction(const std::function<void()>& body);

 private:
  void check(int result) const;

  sqlite3* connection_ = nullptr;
  std::map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace tessara
