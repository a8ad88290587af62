/*
 * Converts a level list between its JSON text and LevelList. Reading is strict about the level
 * entries: one bad name or repeated ID rejects the whole list, and so does a list without ordinary
 * levels. Writing uses the same keys and checks nothing.
 */
#include "word/format/level_list.h"

#include <algorithm>
#include <set>

#include "engine/base/json.h"

namespace tessara {
namespace {

// The unsigned char matters: passing a negative char to isalnum is undefined behaviour.
bool isPlainName(const std::string& name) {
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Each entry is appended before it is checked, so after a false result the vector still holds the
// rejected entry and the caller has to discard the list.
bool readEntries(const Json& array, std::vector<LevelList::Entry>& entries, std::set<int>& ids) {
  for (const Json& each : array) {
    entries.push_back({intOf(each, "ID"), textOf(each, "name")});
    if (!isPlainName(entries.back().name) || !ids.insert(entries.back().ID).second) return false;
  }
  return true;
}

Json writeEntries(const std::vector<LevelList::Entry>& entries) {
  Json array = Json::array();
  for (const auto& entry : entries) array.push_back({{"ID", entry.ID}, {"name", entry.name}});
  return array;
}

}  // namespace

std::optional<LevelList> readLevelList(std::string_view text) {
  const Json json = parseJson(text);
  LevelList list;
  for (const Json& pack : arrayOf(json, "packsData"))
    list.packsData.push_back({textOf(pack, "packName"), intOf(pack, "index")});
  for (const Json& position : arrayOf(json, "challengeLevelIndexs"))
    list.challengeLevelIndexs.push_back(asInt(position));
  // One set serves both arrays, so an ID used in allLevel cannot appear again in
  // bundleChallengeLevels.
  std::set<int> ids;
  if (!readEntries(arrayOf(json, "allLevel"), list.allLevel, ids) ||
      !readEntries(arrayOf(json, "bundleChallengeLevels"), list.bundleChallengeLevels, ids) || list.allLevel.empty())
    return std::nullopt;
  return list;
}

std::string writeLevelList(const LevelList& list) {
  Json packs = Json::array();
  for (const PackData& pack : list.packsData) packs.push_back({{"packName", pack.packName}, {"index", pack.index}});
  return writeJson({{"packsData", packs},
                    {"allLevel", writeEntries(list.allLevel)},
                    {"challengeLevelIndexs", list.challengeLevelIndexs},
                    {"bundleChallengeLevels", writeEntries(list.bundleChallengeLevels)}});
}

}  // namespace tessara
