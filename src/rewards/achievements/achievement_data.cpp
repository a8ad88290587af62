/*
 * Holds the table of achievements and moves the player's list between memory and stored JSON text.
 * makeAchievementGroups turns the table into groups of steps; loadAchievements prefers the stored
 * list and uses those groups only when it is empty; saveAchievements writes the whole list back.
 * Completion flags are kept apart from the list, as one player pref for each step.
 */
#include "rewards/achievements/achievement_data.h"

#include "core/format/json_array.h"
#include "core/state/kivo_player_prefs.h"

namespace tessara {
namespace {

constexpr StoredText kStoredList{"achievement"};

// The name is part of the stored completion key, so renaming a row leaves flags saved under the
// old name unread. The targets belong to levels 1 to 4, in that order.
struct Row {
  const char* name;
  const char* term;
  int goldReward;
  int targets[4];
};
// In the order of AchievementsType.
constexpr Row kRows[] = {
    {"USE_HINT_ONE_LETTER", "useBulb", 25, {5, 20, 50, 100}},
    {"USE_HINT_FULL_LETTER", "useGlass", 40, {5, 20, 50, 100}},
    {"USE_SHUFFLE", "useShuffle", 20, {5, 20, 50, 100}},
    {"BUY_HINT_ONE_LETTER", "buyBulb", 50, {3, 10, 25, 50}},
    {"BUY_HINT_FULL_LETTER", "buyGlass", 75, {3, 10, 25, 50}},
    {"BUY_SHUFFLE", "buyShuffle", 40, {3, 10, 25, 50}},
    {"EARN_COIN", "earnCoins", 100, {1000, 5000, 20000, 50000}},
    {"WIN_GAME", "winLevels", 100, {10, 50, 150, 400}},
    {"WIN_DAILY_GAME", "winDaily", 150, {3, 7, 30, 100}},
    {"PLAYED", "playLevels", 50, {20, 100, 250, 500}},
};

std::string completeKey(const AchievementObject& step) {
  // Types count from 1 and rows from 0, hence the - 1: WIN_GAME is 8, so it reads row 7, and its
  // second step has the key "WIN_GAME_2".
  return fmt::format("{}_{}", at(kRows, static_cast<int>(step.achievementsType) - 1).name, step.level);
}

AchievementsType typeOf(const Json& record) { return static_cast<AchievementsType>(intOf(record, "achievementsType")); }

// The values are placed by position, so they must follow the field order of AchievementData and
// AchievementObject. The key names must match those in writeEntry.
AchievementData readEntry(const Json& entry) {
  const Json& step = member(entry, "achievementObject");
  return {typeOf(entry),
          textOf(entry, "nameAchievement"),
          intOf(entry, "goldReward"),
          {typeOf(step), intOf(step, "numCurrentAchievement"), intOf(step, "numRequestComplete", 1),
           textOf(step, "inforAchievement"), intOf(step, "level"), boolOf(step, "clickedReward"),
           boolOf(step, "showAchievement")}};
}

Json writeEntry(const AchievementData& entry) {
  const AchievementObject& step = entry.achievementObject;
  return {{"achievementsType", entry.achievementsType},
          {"nameAchievement", entry.nameAchievement},
          {"goldReward", entry.goldReward},
          {"achievementObject",
           {{"achievementsType", step.achievementsType},
            {"numCurrentAchievement", step.numCurrentAchievement},
            {"numRequestComplete", step.numRequestComplete},
            {"inforAchievement", step.inforAchievement},
            {"level", step.level},
            {"clickedReward", step.clickedReward},
            {"showAchievement", step.showAchievement}}}};
}

}  // namespace

bool AchievementObject::completeAchievement() const { return KivoPlayerPrefs::GetInt(completeKey(*this)) == 1; }

void AchievementObject::SaveCompleteAchievement() const { KivoPlayerPrefs::SetInt(completeKey(*this), 1); }

std::vector<AchievementGroup> makeAchievementGroups() {
  std::vector<AchievementGroup> groups;
  for (const Row& row : kRows) {
    // The type comes from the number of groups made so far, so the first row gets 1. A row out of
    // enum order would get another achievement's type.
    const auto type = static_cast<AchievementsType>(countOf(groups) + 1);
    std::vector<AchievementObject> steps;
    // The level is worked out before the push, so the four steps get levels 1 to 4.
    for (const int target : row.targets)
      steps.push_back({type, 0, target, std::string("achievements/") + row.term, countOf(steps) + 1});
    groups.push_back({type, row.name, row.goldReward, std::move(steps)});
  }
  return groups;
}

std::vector<AchievementData> loadAchievements(const std::vector<AchievementGroup>& groups) {
  std::vector<AchievementData> entries;
  // Stored steps carry their own target and term. A target changed in kRows therefore reaches a
  // player with a stored list only when an entry moves on to another step.
  for (const Json& entry : JsonArray::FromJson(kStoredList.get())) entries.push_back(readEntry(entry));
  if (!entries.empty()) return entries;
  // Each group needs at least one step, since its first one becomes the entry.
  for (const AchievementGroup& group : groups)
    entries.push_back(
        {group.achievementsType, group.nameAchievement, group.goldReward, at(group.achievementObjects, 0)});
  return entries;
}

void saveAchievements(const std::vector<AchievementData>& entries) {
  Json list = Json::array();
  for (const AchievementData& entry : entries) list.push_back(writeEntry(entry));
  kStoredList = JsonArray::ToJson(std::move(list));
}

}  // namespace tessara
