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
  static PlayerCloudData read(const std::string& members) {
    return PlayerCloudData::FromJson(parseJson(R"({"level":7,"gc_37":7,)" + members + "}")).value();
  }
};

TEST_F(CloudRecordTest, ComesBackWholeOnAnEmptyDevice) {
  const std::string awkward = R"({"a":"\"b\" \\ é"})";
  for (const char* key : {"Story1Locked", "Story3Locked", "Room2_Sofa", "FEEDBACKComplete", "deal2_1", "Quest10"})
    game.set(key, 1);
  game.set("Room2_Sofa_option", 2);
  game.set("levelEndRewardJson", awkward);
  game.set("Music Volume", 0.f);
  for (const char* id : {"dailyBonus", "weeklyQuestDate", "fb_install_dt"})
    DateTimeHandler::SetDateTimeData(id, *DateTime::of(2029, 6, 15, 14, 3, 9));
  const Json captured = GetPlayerCloudData().ToJson();
  const std::string text = writeJson(captured);
  EXPECT_EQ(captured.size(), 234u);
  for (const char* part : {R"("SFX Volume":1,"Music Volume":0,)", R"("dailyLoginDateTime":[15,6,2029,14,3,9])",
                           R"("fireb_17":[2029,6,15,14,3,9])", R"("WeeklyhQuestStartDate":"06/15/2029 14:03:09")",
                           R"("lastRoomUnlocked":3)", R"("DailyBonusCollected1":1)", R"("dk_x2":1)"})
    EXPECT_THAT(text, testing::HasSubstr(part));

  store().removeAll();
  game.set("Story9Locked", 1);
  SetPlayerCloudData(PlayerCloudData::FromJson(parseJson(text)).value());
  EXPECT_EQ(GetPlayerCloudData().ToJson(), captured);
  EXPECT_EQ(game.getText("levelEndRewardJson"), awkward);
  EXPECT_EQ(game.getInt("Story2Locked"), 0);
  EXPECT_FALSE(game.get("returnUserdateTime.Year"));
}

TEST_F(CloudRecordTest, OnlyARecordIsRead) {
  for (const char* text : {"", "[]", "{}", R"({"level":3})", R"({"level":"3","gc_37":3})", R"({"level":3,"gc_37":3)"})
    EXPECT_FALSE(PlayerCloudData::FromJson(parseJson(text))) << text;
}

TEST_F(CloudRecordTest, OlderAndOddRecordsRestoreSoundly) {
  GameConstants::middleOfTheGameBool = true;
  GameConstants::MiddleOfGame = 1;
  game.set("Room2_Sofa1_option", 2);
  game.set("dailyQuestGems2", 8);
  const DateTime installed = *DateTime::of(2029, 1, 2);
  DateTimeHandler::SetDateTimeData("fb_install_dt", installed);
  SetPlayerCloudData(
      read(R"("gems":10,"gc_30":20,"NoAdsPurchased":1,"unlocked":[1,1],"option":[2],"QuestGems":[5],"coins":"many",
          "lastRoomComplete":2000000000,"fireb_17":[2029,13,40,0,0,0],"newd_7":"x","dealsData":[7])"));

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
  EXPECT_EQ(DateTimeHandler::GetDateTimeData("fb_install_dt"), installed);
  EXPECT_EQ(game.getText("ABLevelEndRewards"), "");
  EXPECT_FALSE(GameConstants::middleOfTheGameBool || GameConstants::MiddleOfGame);
}

TEST_F(CloudRecordTest, CountsBelowNothingReadAsNothing) {
  const PlayerCloudData record =
      read(R"("level":-1,"gc_37":-1,"coins":-99999,"gc_27":-99999,"gems":-500,"gc_30":-500,"shuffle":-3,"bulb":-3,
          "glass":-3,"gc_77":-3,"piggyGems":-7,"dailyRewardType":[1],"dailyRewardCount":[-5],"QuestGems":[-2])");
  EXPECT_EQ(record.ServerPanelLevelCount(), 1);
  EXPECT_EQ(record.ServerPanelCoinCount(), 0);
  EXPECT_EQ(record.ServerPanelGemCount(), 0);
  SetPlayerCloudData(record);
  for (const auto& [key, value] : {std::pair{"Level", 1},
                                   {"Coins", 0},
                                   {"Gems", 0},
                                   {"tornado", 0},
                                   {"glove", 0},
                                   {"fireworks", 0},
                                   {"BombBoost1Count", 0},
                                   {"GemsPiggyBank", 0},
                                   {"dailyRewardCount0", 0},
                                   {"dailyQuestGems1", 0}})
    EXPECT_EQ(game.getInt(key), value) << key;
}

// Where a record holds one value twice, the panel shows the copy that keeping the cloud restores. The onboarding
// finishes room 2 before room 1, so a record may hold room 2 alone.
TEST_F(CloudRecordTest, ThePanelShowsWhatTheRestoreGivesEvenWhereTwoCopiesDiffer) {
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
    store().removeAll();
    SetPlayerCloudData(record);
    int stories = 0;
    for (int room = 0; room < 120; ++room) stories += game.getInt(fmt::format("Story{}complete", room)) == 1;
    EXPECT_EQ(record.ServerPanelLevelCount(), game.getInt("Level"));
    EXPECT_EQ(record.ServerPanelCoinCount(), game.getInt("Coins"));
    EXPECT_EQ(record.ServerPanelGemCount(), game.getInt("Gems"));
    EXPECT_EQ(record.ServerPanelStoryCount(), stories);
  }
  EXPECT_EQ(read(R"("lastRoomComplete":2,"v_271_s1_2":0)").ServerPanelStoryCount(), 1);
}

TEST_F(CloudRecordTest, TheRoomBoundCoversEveryStory) {
  const auto isRoom = [](int number) {
    return fileExists(bakedFolder() / "host/rooms" / fmt::format("story{}", number));
  };
  EXPECT_TRUE(isRoom(22));
  EXPECT_FALSE(isRoom(maxNumberOfRooms + 1));
}

}  // namespace
}  // namespace tessara
