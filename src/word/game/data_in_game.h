#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace tessara {

// The word game's saved record. Some fields are only carried along, to keep the stored form.
struct DataInGame {
  int gold = 0;
  int lastLevel = 0;
  int currentTheme = 0;
  int boosterShuffle = 0;
  int boosterWordHintTile = 0;
  int boosterShowFullWord = 0;
  int levelDaily = 0;
  bool muteSound = false;
  bool muteMusic = false;
  int dayGift = 0, monthGift = 0, yearGift = 0;
  int dayChallenge = 0, monthChallenge = 0, yearChallenge = 0;
  int totalDay = 0;
  bool newLevelDailyChallenge = false;
  int ProgressEarnReward = 0;
  int wordHintTileShowPosition = 0;

  void SetGiftDate(DateTime date);
  void SetChallengeDate(DateTime date);
  std::optional<DateTime> ChallengeDate() const { return DateTime::of(yearChallenge, monthChallenge, dayChallenge); }

  std::string ToJson() const;
  // None when the text is empty or damaged.
  static std::optional<DataInGame> FromJson(std::string_view text);
};

}  // namespace tessara
