#include "core/state/game_constants.h"
#include "drive/bot.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rooms/room/open_room.h"
#include "shop/piggy/piggy_bank_manager.h"
#include "support/game_test.h"

namespace tessara {
namespace {

// What a player has, as far as a frame's end shows it.
struct Holdings {
  int coins = GameConstants::Coins;
  int levels = GameConstants::NormalLevel + GameConstants::ChallengeLevel;
  int timedRewards = TimerBaseRewardHandler::Instance ? countOf(TimerBaseRewardHandler::Instance->savedData) : 0;
  int pieces = 0, roomsRewarded = 0;
  // What else a win pays, once the quests and the piggy bank have begun.
  int questWins = store().getInt("CLEAR_LEVELS_WITH_QUIT"), piggyGems = GameConstants::GemsPiggyBank;
  bool questsOn = QuestManager::instance && GameConstants::NormalOriginalLevel >= GameConstants::levelToStartQuests;
  bool piggyOn = PiggyBankManager::Instance && PiggyBankManager::Instance->PiggyBankActive();

  Holdings() {
    if (GameManager::instance)
      for (const auto& object : open_room::room().allObjects) pieces += object->Unlocked();
    for (const char* key : {"Story1rewarded", "Story2rewarded", "Story3rewarded"}) roomsRewarded += store().getInt(key);
  }
};

using KillTest = GameTest;

// A kill leaves the store as the last frame's end had it, so both halves of an exchange must fall in one frame.
TEST_F(KillTest, NoFrameEndsWithAPriceTakenAndItsThingNotGiven) {
  game.launch();
  Holdings before;
  int exchanges = 0;
  game.afterFrame = [&] {
    const Holdings now;
    const auto expectThat = [&](bool taken, bool given, const char* exchange) {
      exchanges += taken;
      EXPECT_TRUE(!taken || given) << exchange << " in frame " << game.frames();
    };
    expectThat(now.coins<before.coins, now.pieces> before.pieces, "coins for a piece");
    expectThat(now.levels > before.levels, now.coins > before.coins, "a level for coins");
    expectThat(now.levels > before.levels && now.questsOn, now.questWins > before.questWins, "a level for quests");
    expectThat(now.levels > before.levels && now.piggyOn, now.piggyGems > before.piggyGems, "a level for piggy gems");
    expectThat(now.roomsRewarded > before.roomsRewarded, now.timedRewards > before.timedRewards, "a room's claim");
    expectThat(now.timedRewards<before.timedRewards, now.coins> before.coins, "a timed reward's claim");
    before = now;
  };
  Bot(game).play(30);
  game.afterFrame = nullptr;
  EXPECT_GT(exchanges, 50);
}

TEST_F(KillTest, APlayerWhoseGameIsKilledEveryFewSecondsStillFinishesTheFirstRooms) {
  game.launch();
  Bot bot(game);
  Random random(7);
  for (int kills = 0; game.getInt("Story1rewarded") == 0; ++kills) {
    ASSERT_LT(kills, 60) << game.describeScreen();
    for (int steps = random.range(30, 250); steps > 0; --steps) bot.step();
    game.wait(random.between(0, 0.2f));
    game.relaunch();
  }
  bot.returnToPlay();
  EXPECT_EQ(Bot::completedRoomCount(), 2);
}

}  // namespace
}  // namespace tessara
