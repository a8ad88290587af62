/*
 * Adds a job for each table and host file that copies it unchanged, once a .json file has been
 * found to parse.
 */
#include "bake/bakers.h"
#include "bake/oven.h"
#include "engine/base/json.h"

namespace tessara::bake {
namespace {

void copyChecked(Oven& oven, const Path& from, const Path& to) {
  for (const Path& source : filesUnder(from)) {
    const std::string bytes = readSource(source);
    // Keeps the path below the source folder, so that files of one name in different folders stay
    // apart.
    const Path output = to / source.lexically_relative(from);
    oven.add({{output}, bytes, [=] {
                if (source.extension() == ".json" && parseJson(bytes).is_null()) throw SourceError(source, "not JSON");
                writeOutput(output, bytes);
              }});
  }
}

}  // namespace

void addTables(Oven& oven) {
  copyChecked(oven, oven.assets() / "tables", oven.game() / "tables");
  copyChecked(oven, oven.assets() / "host", oven.host());
  copyChecked(oven, oven.assets() / "host/events", oven.game() / "events");  // the built-in copy
}

}  // namespace tessara::bake
