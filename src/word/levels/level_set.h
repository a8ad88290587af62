#pragma once

#include <optional>

#include "engine/io/bundle.h"
#include "word/format/level_list.h"
#include "word/levels/level_data.h"

namespace tessara {

// The lists of one level folder, before any challenge level is cut out of them.
struct LevelSet {
  std::vector<PackData> packsData;
  Levels allLevel;
  std::vector<int> challengeLevelIndexs;  // positions in allLevel, from 1
  Levels bundleChallengeLevels;

  static LevelSet builtIn(const std::string& folder);
  static LevelSet ofBundle(const std::shared_ptr<const Bundle>& bundle);
};

// The check of a downloaded level bundle: it has a list, and each level can be finished and has its boards.
bool isPlayableLevelBundle(const Bundle& bundle);
// The same, a level to a part, for a download to spread over frames.
ContentCheck::Parts playableLevelParts(const Bundle& bundle);

}  // namespace tessara
