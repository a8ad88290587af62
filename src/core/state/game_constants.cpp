/*
 * Supplies the hooks behind the table of stored values, plus helpers for room progress, screen
 * shape, the seasonal event and number buckets. Limit hooks turn a raw value into one the game can
 * use, beforeWrite hooks carry a write over to a second value, and a key hook picks the name to
 * store under.
 */
#include "core/state/game_constants.h"

#include "engine/io/clock.h"
#include "engine/io/store.h"
#include "engine/scene/viewport.h"
#include "rooms/format/room_file.h"
#include "rooms/stories/stored_rooms.h"

namespace tessara {
namespace {

using G = GameConstants;

// The run-time statics are named one by one, so a new one is covered only once it is added here.
// The Pack strings have their own list below.
const ResetAtLaunch runTimeValues{G::WordLevelType,
                                  G::loadScreen,
                                  G::currentScreen,
                                  G::maxNumberOfMatch3Levels,
                                  G::GameLevelForCloudSync,
                                  G::currentLivesCost,
                                  G::completedMatch3LevelsWOQuitting,
                                  G::StartLevel,
                                  G::NormalStartLevel,
                                  G::LocalMiddleOfGame,
                                  G::eventFolderName,
                                  G::SyncDataText,
                                  G::bombBoost1,
                                  G::bombBoost2,
                                  G::bombBoost3,
                                  G::comingBackFromStory,
                                  G::visitingAssetBundleRoom,
                                  G::updatingBuggyBundles,
                                  G::gamewin,
                                  G::XMasEffectsOnLocal,
                                  G::WordGameActive,
                                  G::adLoadingShowed,
                                  G::dailyLoginCollectedBeforeQuest,
                                  G::tutorialRestrictionsInLevelSelect1ON,
                                  G::dontPlayUnlockSounds,
                                  G::playingEvent,
                                  G::isPlayingEventTestLevel,
                                  G::specialDealClosedJustNow,
                                  G::blueprintTutorial,
                                  G::SkipOnLaunchInterstitial,
                                  G::languageFromSettings,
                                  G::showingAdForFurnitureReward};
const ResetAtLaunch purchaseFacts{G::PackPurchaseId, G::PackPrice, G::PackPriceOrignal, G::PackCurrencyCode,
                                  G::PackFailureReason};

// Computed in long long, so a number near the int maximum does not overflow. With step 3, 7 gives
// (7 + 2) / 3 * 3 = 9, and 6 stays 6.
long long roundUp(long long number, int step) { return (number + step - 1) / step * step; }

// Buckets include their upper end: 7 with width 5 rounds up to 10 and gives "6-10". Zero stands
// alone, and max puts negative numbers in the first bucket, "1-5".
std::string bucketOf(int number, int width) {
  if (number == 0) return "0";
  const long long high = std::max<long long>(width, roundUp(number, width));
  return fmt::format("{}-{}", high - width + 1, high);
}

}  // namespace

// During a challenge "Level" becomes "ChallengeLevel"; Normal and None both keep the plain key.
std::string GameConstants::keyForLevelType(std::string_view plain) {
  return (IsChallengeLevel() ? "Challenge" : "") + std::string(plain);
}

// Only raises the flag: writing 0 later leaves PayerUserType as it was.
void GameConstants::notePayer(int purchased) {
  if (purchased == 1) PayerUserType = true;
}

void GameConstants::copyMiddleOfGame(bool middle) { LocalMiddleOfGame = middle; }
int GameConstants::limitActiveTier(int tier) { return std::clamp(tier, 0, PiggyMaxTierIndex); }
int GameConstants::limitPurchasedTier(int tier) { return std::clamp(tier, -1, PiggyMaxTierIndex); }
int GameConstants::limitLevel(int level) { return std::max(level, 1); }

// The Christmas room is current under its story number, which the level's end turns back into its scene.
std::string GameConstants::limitCurrentRoom(std::string room) {
  static const std::string christmas = fmt::format("Story{}", kEventStoryNumber);
  return storedRoomOr("currentStoryRoom", std::move(room),
                      [](std::string_view name) { return name == christmas || isStoryRoom(name); });
}
std::string GameConstants::limitStoryRoom(std::string room) {
  return storedRoomOr("ActiveStorySceneName", std::move(room), isStoryRoom);
}
std::string GameConstants::limitLastRoom(std::string room) {
  return storedRoomOr("LastStorySceneName", std::move(room), isStoryRoom);
}

int GameConstants::GetIsLevelUnlocked(int level) { return store().getInt(fmt::format("LevelIsUnlocked{}", level)); }
void GameConstants::SetIsLevelUnlocked(int level) { store().setInt(fmt::format("LevelIsUnlocked{}", level), 1); }
bool GameConstants::IsStoryCompleted(const std::string& sceneName) {
  return store().getInt(sceneName + "Completed") == 1;
}
void GameConstants::SetStoryToComplete() { store().setInt(currentStorySceneName.get() + "Completed", 1); }

// A 16:9 screen, about 1.78, passes neither this test nor isIpad; 4:3, about 1.33, passes isIpad.
bool GameConstants::isUltraWideDevice() { return viewport().aspect() > 1.8f; }
bool GameConstants::isIpad() { return viewport().aspect() < 1.4f; }

int GameConstants::isChristmasEventOn() {
  const DateTime now = deviceClock().localNow();
  // The start belongs to the event and the end does not. This test comes first, so the year check
  // sees only days outside the window.
  if (now >= *DateTime::of(2018, 12, 22) && now < *DateTime::of(2019, 1, 26)) return 1;
  return now.year() == 2019 ? 2 : 0;
}

std::string GameConstants::GetRangeForNumber3(int number) { return bucketOf(number, 3); }
std::string GameConstants::GetRangeForNumber5(int number) { return bucketOf(number, 5); }
std::string GameConstants::GetRangeForNumber10(int number) { return bucketOf(number, 10); }

std::string GameConstants::GetRangeForNumberLarge(int number) {
  // 999 uses width 50 and gives "951-1000"; 1500 uses width 1000 and gives "1001-2000".
  return number >= 10000 ? "10000+" : bucketOf(number, number < 1000 ? 50 : 1000);
}

std::pair<int, int> GameConstants::GetFolderFromLevel(int level) {
  // 150 rounds up to 200 and gives {101, 200}; 200 itself stays in that folder.
  const int last = static_cast<int>(roundUp(std::max(level, 0), 100));
  return {last - 99, last};
}

void GameConstants::onFirstFrame() {
  // Lifts a player on the first tier to the second when the next start level is past 126. A new
  // game has 26 there and stays put.
  if (PiggyActiveIndex <= 0 && NextPiggyBankStartLevel > 126) PiggyActiveIndex = 1;
}

}  // namespace tessara
