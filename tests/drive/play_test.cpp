#include "drive/bot.h"
#include "drive/monkey.h"
#include "support/game_test.h"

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
