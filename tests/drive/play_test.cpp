#include "drive/bot.h"
#include "drive/monkey.h"
#include "engine/io/store.h"
#include "engine/scene/scenes.h"
#include "rooms/room/open_room.h"
#include "support/game_test.h"
#include "support/menu_test.h"

namespace tessara {
namespace {

class PlayTest : public GameTest {
 protected:
  // The rooms that were finished on the way.
  std::vector<std::string> playThirtyLevels() {
    game.launch();
    Bot bot(game);
    bot.play(30);
    EXPECT_EQ(game.getInt("Level"), 31);
    std::vector<std::string> rooms;
    for (const Bot::FinishedRoom& room : bot.finishedRooms()) {
      EXPECT_EQ(game.getInt(room.scene + "rewarded"), 1) << room.scene;
      rooms.push_back(room.scene);
    }
    rooms.resize(2);
    return rooms;
  }
};

TEST_F(PlayTest, ANewInstallFinishesTwoRoomsAndItsChallenges) {
  EXPECT_THAT(playThirtyLevels(), testing::ElementsAre("Story2", "Story1"));
  EXPECT_GT(game.getInt("ChallengeLevel"), 3);
}

TEST_F(PlayTest, SoDoesOneThatIsNeverOnline) {
  game.network(false);
  EXPECT_THAT(playThirtyLevels(), testing::ElementsAre("Story2", "Story1"));
  EXPECT_GT(game.getInt("ChallengeLevel"), 3);
}

TEST_F(PlayTest, AnOldInstallTakesTheRoomsInOrderAndMeetsNoChallenge) {
  game.set("GameLaunchCounterQZV4", 5);
  EXPECT_THAT(playThirtyLevels(), testing::ElementsAre("Story1", "Story2"));
  EXPECT_EQ(game.getInt("ChallengeLevel", 1), 1);
}

// The first room, on its first visit, offers nothing after its sofa until a level is won. The bot counts each such wait
// from its own start, however much it has bought since an earlier one.
TEST_F(PlayTest, TheFirstRoomsWaitForALevelIsCountedAfresh) {
  const auto enterFirstRoom = [&](int level) {
    for (const char* flag :
         {"TutorialComplete", "TutorialPlayMatch3Complete", "TutorialBluePrintComplete", "EditDesignTutorialComplete"})
      game.set(flag, 1);
    for (const auto& [key, value] :
         {std::pair{"TutorialStep", 6}, {"Level", level}, {"Coins", 5000}, {"Room1_Sofa1_canUnlock", 1}})
      game.set(key, value);
    game.launch();
    game.waitForScene("Menu");
    game.open("Story1");
  };
  enterFirstRoom(3);
  game.wait(1.5);
  std::vector<std::string> pieces;
  for (const auto& object : open_room::room().allObjects) pieces.push_back(object->objectName);
  Bot bot(game);
  bot.play(3);
  // Another room, bought whole with no level between.
  game.set("Coins", 100000);
  game.open("Story2");
  for (int steps = 0; game.getInt("Story2Completed") == 0; ++steps) {
    ASSERT_LT(steps, 1000) << game.describeScreen();
    bot.step();
  }
  ASSERT_EQ(game.getInt("Level"), 4);

  // The first room's first visit again, a level further on.
  game.kill();
  for (const std::string& piece : pieces)
    for (const char* suffix : {"", "_option", "_canUnlock"}) game.set(piece + suffix, 0);
  enterFirstRoom(5);
  bot.play(5);
}

using StoryChoiceTest = MenuTest;

// Offline, the bot gives up on a story that has to be downloaded, and goes back to the first. That counts for that
// story alone: a new game on the device has another one next, and may not enter its first one again.
TEST_F(StoryChoiceTest, TheBotsFailedDownloadsCountForTheStoryTheyWereFor) {
  makeReturningPlayer(game, 5);
  game.network(false);
  game.launch();
  Bot bot(game);
  for (int steps = 0; !GameManager::instance; ++steps) {
    ASSERT_LT(steps, 2000) << game.describeScreen();
    bot.step();
  }
  EXPECT_NE(scenes().activeName(), "Story6");

  store().removeAll();
  game.frame();  // whose end stores it
  game.kill();
  game.network(true);
  game.launch();
  bot.play(1);
}

TEST_F(PlayTest, TheMonkeyBreaksNothingEarlyOrLater) {
  game.launch();
  Monkey monkey(game);
  monkey.run(300);
  Bot(game).play(30);
  monkey.run(600);
  EXPECT_THAT(monkey.scenesSeen(), testing::IsSupersetOf({"Menu", "HUD", "Game"}));
}

}  // namespace
}  // namespace tessara
