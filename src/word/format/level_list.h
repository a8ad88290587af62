#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessara {

// Resource folders. Each holds a list file and its levels' word and position files. The bundle's has its own name, so
// that a bundle which turns out bad hides none of the built-in files.
inline constexpr const char* kBuiltInLevels = "levels/main";
inline constexpr const char* kGiftBoxLevels = "levels/gift_box";
inline constexpr const char* kBundleLevels = "levels/bundle";
inline constexpr const char* kLevelListFile = "list.json";
inline constexpr const char* kBonusWords = "words_bonus";
inline constexpr const char* kLevelBundleName = "levelbundle";

// One pack of the chapter list.
struct PackData {
  std::string packName;
  int index = 0;
};

// The contents of a list file.
struct LevelList {
  struct Entry {
    int ID = 0;
    std::string name;  // of its word file, without the ".txt"
  };

  std::vector<PackData> packsData;
  std::vector<Entry> allLevel;
  std::vector<int> challengeLevelIndexs;
  std::vector<Entry> bundleChallengeLevels;
};

// None when it has no levels, or an entry lacks a plain name or an ID of its own.
std::optional<LevelList> readLevelList(std::string_view text);
std::string writeLevelList(const LevelList& list);

}  // namespace tessara
