/*
 * Checks the cloud record as data, apart from menus and services. GetPlayerCloudData captures the
 * stored keys, ToJson and FromJson carry them through text, and SetPlayerCloudData writes them
 * back to the store. The tests follow that circle in both directions: a capture must restore to
 * the same capture, a damaged save must still give a readable record, and a record with a wrong
 * type or range must be refused. They also compare the numbers offered to the player with those
 * that a restore really writes.
 */
#include "cloud/record/player_cloud_data.h"
#include "cloud/record/record_table.h"
#include "core/state/game_constants.h"
#include "core/time/date_time_handler.h"
#include "engine/io/files.h"
#include "support/game_test.h"

namespace tessara {
namespace {

class CloudRecordTest : public GameTest {
 protected:
  void SetUp() override { game.launch(); }
  // Wraps the members in a record that already has both copies of the level, without which it
  // would be refused. A member given again replaces the earlier one, so a test can pass its own
  // "gc_37". It is for records that should be accepted, as value() needs a result.
  static PlayerCloudData read(const std::string& members) {
    return PlayerCloudData::FromJson(parseJson(R"({"level":7,"gc_37":7,)" + members + "}")).value();
  }
};

TEST_F(CloudRecordTest, ComesBackWholeOnAnEmptyDevice) {
  // Holds JSON inside a string, with quotes, a backslash and a letter outside ASCII, so that any
  // missing or doubled escaping shows.
  const std::string awkward = R"({"a":"\"b\" \\ é"})";
  for (const char* key : {"Story1Locked", "Story3Locked", "Room2_Sofa", "FEEDBACKComplete", "deal2_1", "Quest10"})
    game.set(key, 1);
  game.set("Room2_Sofa_option", 2);
  game.set("levelEndRewardJson", awkward);
  // A volume of zero must be sent as zero and not taken for a missing key; the untouched "SFX
  // Volume" is sent as 1.
  game.set("Music Volume", 0.f);
  for (const char* id : {"dailyBonus", "weeklyQuestDate", "fb_install_dt"})
    DateTimeHandler::SetDateTimeData(id, *DateTime::of(2029, 6, 15, 14, 3, 9));
  const Json captured = GetPlayerCloudData().ToJson();
  const std::string text = writeJson(captured);
  // A member added to or dropped from the record changes this count, so the format cannot change
  // unnoticed.
  EXPECT_EQ(captured.size(), 234u);
  // One moment is written in three forms: day first in "dailyLoginDateTime", year first in
  // "fireb_17", and as text with the month first in "WeeklyhQuestStartDate". "lastRoomUnlocked" is
  // 3, the highest room set, not 2, the number of them.
  for (const char* part : {R"("SFX Volume":1,"Music Volume":0,)", R"("dailyLoginDateTime":[15,6,2029,14,3,9])",
                           R"("fireb_17":[2029,6,15,14,3,9])", R"("WeeklyhQuestStartDate":"06/15/2029 14:03:09")",
                           R"("lastRoomUnlocked":3)", R"("DailyBonusCollected1":1)", R"("dk_x2":1)"})
    EXPECT_THAT(text, testing::HasSubstr(part));

  store().removeAll();
  // A key that the capture did not have. The restore must clear it, or the second capture would
  // differ from the first.
  game.set("Story9Locked", 1);
  SetPlayerCloudData(PlayerCloudData::FromJson(parseJson(text)).value());
  EXPECT_EQ(GetPlayerCloudData().ToJson(), captured);
  EXPECT_EQ(game.getText("levelEndRewardJson"), awkward);
  // The gap between rooms 1 and 3 survives, although the record also names 3 as the last room
  // unlocked.
  EXPECT_EQ(game.getInt("Story2Locked"), 0);
  // A date that was never set is not written as some default.
  EXPECT_FALSE(game.get("returnUserdateTime.Year"));
}

TEST_F(CloudRecordTest, OnlyARecordIsRead) {
  // Both copies of the level are needed, and as numbers. The last text lacks its closing brace.
  for (const char* text : {"", "[]", "{}", R"({"level":3})", R"({"level":"3","gc_37":3})", R"({"level":3,"gc_37":3)"})
    EXPECT_FALSE(PlayerCloudData::FromJson(parseJson(text))) << text;
}

TEST_F(CloudRecordTest, OlderAndOddRecordsRestoreSoundly) {
  // Gives the device values of its own first, to tell what a restore overwrites from what it
  // leaves.
  GameConstants::middleOfTheGameBool = true;
  GameConstants::MiddleOfGame = 1;
  game.set("Room2_Sofa1_option", 2);
  game.set("dailyQuestGems2", 8);
  const DateTime installed = *DateTime::of(2029, 1, 2);
  DateTimeHandler::SetDateTimeData("fb_install_dt", installed);
  // Two values are beyond use without making the record unreadable: month 13 with day 40 is no
  // date, and "newd_7" holds text that is no date. The lists are shorter than those the game
  // writes.
  SetPlayerCloudData(read(R"("gems":10,"gc_30":20,"NoAdsPurchased":1,"unlocked":[1,1],"option":[2],"QuestGems":[5],
          "lastRoomComplete":2000000000,"fireb_17":[2029,13,40,0,0,0],"newd_7":"x","dealsData":[{}])"));

  // "gc_30" wins over "gems", so 20 gems. The short "option" list resets the options past its end,
  // so Room2_Sofa1 goes from 2 to 0, while the short "QuestGems" list leaves the second entry at
  // 8. A last room of 2000000000 completes rooms up to 99 and stops there. Members that are absent
  // fall back to defaults, such as ChallengeLevel 1.
  for (const auto& [key, value] : {std::pair{"Gems", 20},
                                   {"PayerUserType", 1},
                                   {"Room2_Cleanup1_option", 2},
                                   {"Room2_Sofa1_option", 0},
                                   {"dailyQuestGems1", 5},
                                   {"dailyQuestGems2", 8},
                                   {"Story1complete", 1},
                                   {"Story99complete", 1},
                                   {"Story100complete", 0},
                                   {"ChallengeLevel", 1},
                                   {"ABChallengeTriggerCounter", 5}})
    EXPECT_EQ(game.getInt(key), value) << key;
  // The impossible date in the record leaves the device's own one in place.
  EXPECT_EQ(DateTimeHandler::GetDateTimeData("fb_install_dt"), installed);
  EXPECT_EQ(game.getText("ABLevelEndRewards"), "");
  EXPECT_FALSE(GameConstants::middleOfTheGameBool || GameConstants::MiddleOfGame);
}

// As text or null in the level does, a value of another type or a number that its stored key cannot hold makes the
// record unreadable, wherever it is.
TEST_F(CloudRecordTest, AValueOfAnotherTypeANumberOutOfItsRangeOrAFractionIsNotRead) {
  // The level starts at 1, so a "gc_37" of 0 is refused where coins and gems may be 0. "gc_3" may
  // be negative, but not below -2147483648, and volumes run from 0 to 1. A bad "level" is refused
  // even beside a good "gc_37", and so is a bad value deep in a list. In the format string the
  // doubled braces print as one, giving {"level":7,...}.
  for (const char* members : {R"("level":7,"gc_37":2147483648)",
                              R"("level":7,"gc_37":-3)",
                              R"("level":7,"gc_37":1.5)",
                              R"("level":7,"gc_37":0)",
                              R"("level":-3,"gc_37":7)",
                              R"("level":7,"gc_37":7,"gc_27":-3)",
                              R"("level":7,"gc_37":7,"gc_27":2147483648)",
                              R"("level":7,"gc_37":7,"gc_30":-3)",
                              R"("level":7,"gc_37":7,"gc_30":2147483648)",
                              R"("level":7,"gc_37":7,"coins":0.5)",
                              R"("level":7,"gc_37":7,"gc_3":-2147483649)",
                              R"("level":7,"gc_37":7,"gc_13":1e10)",
                              R"("level":7,"gc_37":7,"gc_77":-1)",
                              R"("level":7,"gc_37":7,"v_271_s1_2":2.5)",
                              R"("level":7,"gc_37":7,"lastRoomComplete":-1)",
                              R"("level":7,"gc_37":7,"SFX Volume":1.5)",
                              R"("level":7,"gc_37":7,"gc_73":-0.5)",
                              R"("level":7,"gc_37":7,"unlocked":[1,2147483648])",
                              R"("level":7,"gc_37":7,"dailyRewardCount":[-5])",
                              R"("level":7,"gc_37":7,"QuestGems":[0,-2])",
                              R"("level":7,"gc_37":7,"fireb_17":[2029,1.5,1,0,0,0])",
                              R"("level":7,"gc_37":7,"fireb_10":["0"],"fireb_11":[0.5])",
                              R"("level":7,"gc_37":7,"dailyLoginDateTime":[15,6,2029,14,3,1e20])",
                              R"("level":7,"gc_37":7,"dealsData":[{"dk_x1":1},{"lnc":-2147483649}])",
                              R"("level":7,"gc_37":7,"dealsData":[{"bdcl_x2":0.25}])",
                              R"("level":7,"gc_37":7,"gc_27":"many")",
                              R"("level":7,"gc_37":7,"gc_30":null)",
                              R"("level":7,"gc_37":7,"coins":true)",
                              R"("level":7,"gc_37":7,"tut_c":1)",
                              R"("level":7,"gc_37":7,"gc_49":3)",
                              R"("level":7,"gc_37":7,"SFX Volume":"1")",
                              R"("level":7,"gc_37":7,"unlocked":["1"])",
                              R"("level":7,"gc_37":7,"fireb_10":[0])",
                              R"("level":7,"gc_37":7,"dealsData":[7])",
                              R"("level":7,"gc_37":7,"dealsData":{})",
                              R"("level":7,"gc_37":7,"v_271_3":[])"})
    EXPECT_FALSE(PlayerCloudData::FromJson(parseJson(fmt::format("{{{}}}", members)))) << members;
}

TEST_F(CloudRecordTest, EveryNumberWithinItsRangeIsRead) {
  // Puts values on the very edges of their ranges. "gc_13" is written as 12.0, which counts as a
  // whole number and restores as 12.
  const PlayerCloudData record =
      read(R"("gc_37":2147483647,"gc_27":0,"gc_30":2147483647,"coins":0,"gc_3":-2147483648,"gc_13":12.0,
          "SFX Volume":0,"gc_72":1,"gc_73":0.5,"lastRoomComplete":0,"unlocked":[-2147483648,2147483647],
          "dealsData":[{"dk_x1":2147483647,"lnc":-2147483648}])");
  EXPECT_EQ(record.ServerPanelLevelCount(), 2147483647);
  EXPECT_EQ(record.ServerPanelCoinCount(), 0);
  EXPECT_EQ(record.ServerPanelGemCount(), 2147483647);
  SetPlayerCloudData(record);
  for (const auto& [key, value] : {std::pair{"Level", 2147483647},
                                   {"Coins", 0},
                                   {"WordsWithLetterECount", -2147483648},
                                   {"NewGameLaunchCounter", 12},
                                   {"deal1_1", 2147483647}})
    EXPECT_EQ(game.getInt(key), value) << key;
  EXPECT_EQ(store().getFloat("Music Volume"), 0.5f);
}

// A damaged save on this device must not send a record that no device can read back.
TEST_F(CloudRecordTest, WhatIsSentCanBeReadBackWhateverTheSaveHeld) {
  // Each value lies below what its member may hold. The capture moves it to the nearest bound:
  // Level -7 becomes 1, Coins -99999 becomes 0, and ChallengeLevel 0 becomes 1. The two volumes
  // below are brought back to 1 and 0 in the same way.
  for (const auto& [key, value] : {std::pair{"Level", -7},
                                   {"Coins", -99999},
                                   {"Gems", -500},
                                   {"tornado", -3},
                                   {"BombBoost1Count", -3},
                                   {"GemsPiggyBank", -7},
                                   {"dailyRewardCount0", -5},
                                   {"dailyQuestGems1", -2},
                                   {"ChallengeLevel", 0}})
    game.set(key, value);
  game.set("SFX Volume", 3.f);
  game.set("Music Volume", -1.f);
  // Goes through text and back, since FromJson is where a value out of its range would be refused.
  const auto record = PlayerCloudData::FromJson(parseJson(writeJson(GetPlayerCloudData().ToJson())));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->ServerPanelLevelCount(), 1);
  EXPECT_EQ(record->ServerPanelCoinCount(), 0);
  EXPECT_EQ(record->ServerPanelGemCount(), 0);
  SetPlayerCloudData(*record);
  for (const auto& [key, value] : {std::pair{"Level", 1},
                                   {"Coins", 0},
                                   {"Gems", 0},
                                   {"tornado", 0},
                                   {"BombBoost1Count", 0},
                                   {"GemsPiggyBank", 0},
                                   {"dailyRewardCount0", 0},
                                   {"dailyQuestGems1", 0},
                                   {"ChallengeLevel", 1}})
    EXPECT_EQ(game.getInt(key), value) << key;
  EXPECT_EQ(store().getFloat("SFX Volume"), 1.f);
  EXPECT_EQ(store().getFloat("Music Volume"), 0.f);
}

// Where a record holds one value twice, the panel shows the copy that keeping the cloud restores. The onboarding
// finishes room 2 before room 1, so a record may hold room 2 alone.
TEST_F(CloudRecordTest, ThePanelShowsWhatTheRestoreGivesEvenWhereTwoCopiesDiffer) {
  // In the first case the restored copies are 31, 4321 and 77. In the second they are 12, 600 and
  // 0, so neither the larger number nor the first one that is not zero is what counts. The others
  // vary the last finished room against the flag "v_271_s1_2", which can take a room out of the
  // count.
  const std::string cases[] = {
      R"("level":40,"gc_37":31,"coins":9999,"gc_27":4321,"gems":1,"gc_30":77)",
      R"("level":3,"gc_37":12,"coins":5,"gc_27":600,"gems":900,"gc_30":0)",
      R"("level":7,"gc_37":7,"lastRoomComplete":2,"v_271_s1_2":0)",
      R"("level":7,"gc_37":7,"lastRoomComplete":2)",
      R"("level":7,"gc_37":7,"lastRoomComplete":3,"v_271_s1_2":0)",
      R"("level":7,"gc_37":7,"lastRoomComplete":0,"v_271_s1_2":1)",
      R"("level":7,"gc_37":7,"lastRoomComplete":5,"v_271_s1_2":1)",
  };
  for (const std::string& members : cases) {
    SCOPED_TRACE(members);
    const PlayerCloudData record = PlayerCloudData::FromJson(parseJson("{" + members + "}")).value();
    // Empties the store, so that rooms finished in the case before are not counted again.
    store().removeAll();
    SetPlayerCloudData(record);
    int stories = 0;
    // Looks well past room 99, the last that a restore completes, so a stray one beyond it would
    // be counted too.
    for (int room = 0; room < 120; ++room) stories += game.getInt(fmt::format("Story{}complete", room)) == 1;
    EXPECT_EQ(record.ServerPanelLevelCount(), game.getInt("Level"));
    EXPECT_EQ(record.ServerPanelCoinCount(), game.getInt("Coins"));
    EXPECT_EQ(record.ServerPanelGemCount(), game.getInt("Gems"));
    EXPECT_EQ(record.ServerPanelStoryCount(), stories);
  }
  // The loop only compares two results with each other. This pins the number itself: room 2 alone
  // is one story, not two.
  EXPECT_EQ(read(R"("lastRoomComplete":2,"v_271_s1_2":0)").ServerPanelStoryCount(), 1);
}

TEST_F(CloudRecordTest, TheRoomBoundCoversEveryStory) {
  const auto isRoom = [](int number) {
    return fileExists(bakedFolder() / "host/rooms" / fmt::format("story{}", number));
  };
  // Proves that the path leads to real rooms; with a wrong folder the next check would pass for
  // nothing.
  EXPECT_TRUE(isRoom(22));
  // A room added beyond maxNumberOfRooms makes this fail, and the bound has to grow with it.
  EXPECT_FALSE(isRoom(maxNumberOfRooms + 1));
}

}  // namespace
}  // namespace tessara
