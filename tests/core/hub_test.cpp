/*
 * Runs the whole game up to its menu and checks what outlives a single scene: the hub, the clock,
 * stored values and sound. Depending on the test, the store, the network or the game's time
 * changes while the menu is up, and the result is read back from the live objects or after the
 * scene loads again.
 */
#include <map>

#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "core/time/date_time_handler.h"
#include "engine/media/audio.h"
#include "engine/prelude.h"
#include "support/menu_test.h"

namespace tessara {
namespace {

// Counts by name, so a second copy of a manager shows as 2 under its name instead of hiding among
// the other roots.
std::map<std::string, int> persistentRootCounts() {
  std::map<std::string, int> counts;
  for (const auto& root : scenes().persistentRoots()) ++counts[root->name];
  return counts;
}

}  // namespace

TEST_F(MenuTest, ASoftRestartLeavesOneOfEachManager) {
  openMenu();
  const auto before = persistentRootCounts();
  // Held across the load to prove that the hub is replaced: this reference must read as empty
  // afterwards, while the static instance points to a new hub.
  const Ref<DontDestroy> firstHub = DontDestroy::instance;
  scenes().load("CloudEmptyScene");
  game.wait(1);
  game.waitForButton("Play");
  // The level bundle's handler comes when its download is checked, a part in each frame's time budget, so it may
  // come before or after the restart; whatever was there stays, and nothing is there twice.
  const auto after = persistentRootCounts();
  for (const auto& [name, count] : before) EXPECT_TRUE(after.contains(name)) << name;
  for (const auto& [name, count] : after) EXPECT_EQ(count, 1) << name;
  EXPECT_FALSE(firstHub);
  EXPECT_TRUE(DontDestroy::instance->HasTimeFromInternet);
}

TEST_F(MenuTest, ASoftRestartTakesOnTheRestoredLanguage) {
  openMenu();
  // Written to the store behind the running menu, so the scene load has to pick it up.
  game.set("Language", std::string("German"));
  scenes().load("CloudEmptyScene");
  game.waitUntil([&] { return game.hasText("Spielen"); }, "the menu in German");
}

TEST_F(MenuTest, TheWebTimeIsRetriedWithoutHoldingUpTheGameAndCountsTheTimeAway) {
  game.network(false);
  openMenu();
  EXPECT_FALSE(DontDestroy::instance->HasTimeFromInternet);
  game.network(true);
  // Leaves time for a retry after the failed first attempt. The ASSERT that follows stops the test
  // if none succeeded, since the readings below are meant to start from web time.
  game.wait(5.5);
  ASSERT_TRUE(DontDestroy::instance->HasTimeFromInternet);

  const DateTime all = DontDestroy::Now(), played = DontDestroy::NowWithoutBackground();
  // Offline before the hour away, so Now has to gain that hour without a new web time.
  game.network(false);
  game.background(3600);
  EXPECT_NEAR((DontDestroy::Now() - all).totalSeconds(), 3600, 15);
  EXPECT_NEAR((DontDestroy::NowWithoutBackground() - played).totalSeconds(), 0, 15);
}

TEST_F(MenuTest, DamagedStoredValuesReadAsSoundOnes) {
  openMenu();
  const DateTime leapDay = *DateTime::of(2032, 2, 29, 23, 59, 58);
  DateTimeHandler::SetDateTimeData("due", leapDay);
  EXPECT_EQ(DateTimeHandler::GetDateTimeData("due"), leapDay);
  // 29 February exists in 2032 but not in 2031, so changing the year alone makes the stored parts
  // an impossible date, which reads as the default DateTime.
  game.set("duedateTime.Year", 2031);
  EXPECT_EQ(DateTimeHandler::GetDateTimeData("due"), DateTime{});

  game.set("PiggyActiveIndex", 99);
  EXPECT_EQ(GameConstants::PiggyActiveIndex, GameConstants::PiggyMaxTierIndex);
}

TEST_F(MenuTest, EverySoundHasAClipAndFollowsTheStoredVolume) {
  openMenu();
  // Relies on the values of Sound running from 0 to BluePrint without a gap; a sound added after
  // BluePrint needs a new end here.
  for (int sound = 0; sound <= static_cast<int>(Sound::BluePrint); ++sound)
    AudioManager::PlayOneShot(static_cast<Sound>(sound));
  game.wait(0.1);
  for (int index = 0; index <= 20; ++index) {
    AudioManager::PlayCompliment(index);
    AudioManager::PlayAlphabetSelection(index);
  }
  EXPECT_EQ(audio().history().back(), "letter_1");

  // Writing the store is not enough for the test's purpose: UpdateSFXVolume passes the new volume
  // on. At 0 the compliment adds nothing to the history, so letter_1 is still its last entry.
  game.set("SFX Volume", 0.f);
  AudioManager::UpdateSFXVolume();
  AudioManager::PlayCompliment(0);
  EXPECT_EQ(audio().history().back(), "letter_1");
}

}  // namespace tessara
