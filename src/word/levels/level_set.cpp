/*
 * Turns a level list into LevelData objects, either from the game's own resources or from a
 * downloaded bundle, and checks a bundle before it is accepted. Both the loading and the checking
 * of a bundle read its list through listOf. The check becomes a list of small tests, one for each
 * level, so a caller can run them at once or spread them out.
 */
#include "word/levels/level_set.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/io/bundle.h"
#include "engine/io/resources.h"
#include "word/format/position_file.h"

namespace tessara {
namespace {

std::string inFolder(const std::string& folder, const std::string& name) { return folder + "/" + name; }

// A missing list file is parsed as empty text, so readLevelList alone decides whether there is a
// list.
std::optional<LevelList> listOf(const Bundle& bundle) {
  return readLevelList(bundle.read(inFolder(kBundleLevels, kLevelListFile)).value_or(""));
}

LevelSet setOf(const LevelList& list, const std::string& folder, const std::shared_ptr<const Bundle>& bundle) {
  const auto levelsOf = [&](const std::vector<LevelList::Entry>& entries) {
    Levels levels;
    for (const auto& entry : entries)
      levels.push_back(std::make_shared<LevelData>(entry.ID, inFolder(folder, entry.name), bundle));
    return levels;
  };
  return {list.packsData, levelsOf(list.allLevel), list.challengeLevelIndexs, levelsOf(list.bundleChallengeLevels)};
}

// Reading every board of every level would hold the game up for a second, so single boards are checked as they are
// placed instead.
std::string faultInLevel(const Bundle& bundle, const std::string& path) {
  const Words words = readWordFile(bundle.read(path + ".txt").value_or("")).words;
  // Word faults come first, so only words that passed are cut into layers.
  if (std::string fault = faultInWords(words); !fault.empty()) return fault;
  const auto layers = readStringList(bundle.read(positionFileName(path)).value_or(""));
  // Three layers of words with two board entries is a fault; spare entries are not.
  return layers.size() < cutIntoLayers(words).size() ? "a layer has no boards" : "";
}

}  // namespace

LevelSet LevelSet::builtIn(const std::string& folder) {
  return setOf(readLevelList(resources().require(inFolder(folder, kLevelListFile))).value(), folder, nullptr);
}

LevelSet LevelSet::ofBundle(const std::shared_ptr<const Bundle>& bundle) {
  const auto list = bundle ? listOf(*bundle) : std::nullopt;
  return list ? setOf(*list, kBundleLevels, bundle) : LevelSet{};
}

bool isPlayableLevelBundle(const Bundle& bundle) { return ContentCheck(playableLevelParts).passes(bundle); }

ContentCheck::Parts playableLevelParts(const Bundle& bundle) {
  const auto list = listOf(bundle);
  if (!list) return {[] { return false; }};
  // Each part refers to the bundle, which must outlive the parts, but copies the name, because the
  // list ends with this function.
  ContentCheck::Parts parts;
  for (const auto* levels : {&list->allLevel, &list->bundleChallengeLevels})
    for (const LevelList::Entry& entry : *levels)
      parts.emplace_back([&bundle, name = entry.name] {
        const std::string fault = faultInLevel(bundle, inFolder(kBundleLevels, name));
        if (!fault.empty()) logWarning("The level bundle is refused: {}: {}", name, fault);
        return fault.empty();
      });
  return parts;
}

}  // namespace tessara
