#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace tessara {

enum class AchievementsType {
  USE_HINT_ONE_LETTER = 1,
  USE_HINT_FULL_LETTER,
  USE_SHUFFLE,
  BUY_HINT_ONE_LETTER,
  BUY_HINT_FULL_LETTER,
  BUY_SHUFFLE,
  EARN_COIN,
  WIN_GAME,
  WIN_DAILY_GAME,
  PLAYED
};

// One step of an achievement.
struct AchievementObject {
  AchievementsType achievementsType{};
  int numCurrentAchievement = 0, numRequestComplete = 1;
  std::string inforAchievement;  // a term, in which "XX" stands for the target, or else the text itself
  int level = 0;                 // counts from 1, so it is also the index of the next step
  bool clickedReward = false, showAchievement = false;

  int GetCurrentAchievement() const { return std::min(numCurrentAchievement, numRequestComplete); }
  bool CheckCompleteAchievement() const { return numCurrentAchievement >= numRequestComplete; }
  bool completeAchievement() const;
  void SaveCompleteAchievement() const;
};

// An achievement with all its steps.
struct AchievementGroup {
  AchievementsType achievementsType{};
  std::string nameAchievement;
  int goldReward = 0;
  std::vector<AchievementObject> achievementObjects;
};

// An achievement with the step that the player is at.
struct AchievementData {
  AchievementsType achievementsType{};
  std::string nameAchievement;
  int goldReward = 0;
  AchievementObject achievementObject;
};

std::vector<AchievementGroup> makeAchievementGroups();

// The stored list, or every group at its first step while there is none.
std::vector<AchievementData> loadAchievements(const std::vector<AchievementGroup>& groups);
void saveAchievements(const std::vector<AchievementData>& entries);

}  // namespace tessara
