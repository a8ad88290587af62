#include <optional>
#include <set>

#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "drive/bot.h"
#include "engine/io/files.h"
#include "engine/prelude.h"
#include "platform/device_memory.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rooms/room/open_room.h"
#include "shop/piggy/piggy_bank_manager.h"
#include "support/menu_test.h"
#include "support/temp_folder.h"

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

// A new install's first room has no Play: a player killed after its first piece goes on decorating it on return.
TEST_F(KillTest, ANewPlayerKilledAfterTheFirstPieceGoesOnDecoratingOnReturn) {
  game.launch();
  Bot bot(game);
  while (GameConstants::TotalFurnitureUnlocked == 0) bot.step();
  ASSERT_EQ(GameConstants::NormalLevel, 1);
  game.relaunch();
  game.press("Play");
  game.waitForScene("HUD");
  game.waitForButton("Unlock Sofa");
  EXPECT_FALSE(game.hasButton("Play"));
  EXPECT_EQ(GameConstants::TutorialStep.get(), 3);
}

// What an exchange takes and what it gives, as the store shows them. A kill must leave both changed or neither.
using Sides = std::pair<std::string, std::string>;

// An exchange on a fresh device: `setUp` brings it near, and `make` makes it, calling `open` as it begins.
struct Exchange {
  const char* name;
  std::function<void(Driver&)> setUp;
  std::function<void(Driver&, const std::function<void()>& open)> make;
  std::function<Sides()> sides;
  long stride = 1;  // frames between kills, after the first few
};

// Thrown at the end of the frame at which a run is to be killed.
struct KillHere {};

// Kills a device again and again in the middle of one exchange.
class KillDuringTest : public MenuTest {
 protected:
  // Kills the exchange at the end of its `frame`th frame, relaunches, checks, and tells whether it was made. Nothing
  // when it ended first.
  std::optional<bool> killedAt(const Exchange& exchange, long frame) {
    Driver device({.servicesFolder = services.path()});
    exchange.setUp(device);
    Sides before;
    try {
      exchange.make(device, [&] {
        before = exchange.sides();
        const long opened = device.frames();
        device.afterFrame = [&device, opened, frame] {
          if (device.frames() - opened >= frame) throw KillHere{};
        };
      });
      return std::nullopt;
    } catch (const KillHere&) {
      device.afterFrame = nullptr;
      device.relaunch();
    }
    const Sides after = exchange.sides();
    EXPECT_EQ(after.first != before.first, after.second != before.second)
        << exchange.name << " killed in frame " << frame << ": took " << before.first << " to " << after.first
        << ", gave " << before.second << " to " << after.second;
    Bot(device).returnToPlay();
    return after.second != before.second;
  }

  // Every frame from the exchange's first to its last (every stride-th after the first few), which must see it both
  // unmade and made.
  void killAtEveryFrame(const Exchange& exchange) {
    std::set<bool> made;
    for (long frame = 0; const auto outcome = killedAt(exchange, frame); frame += frame < 4 ? 1 : exchange.stride)
      made.insert(*outcome);
    EXPECT_EQ(made.size(), 2u) << exchange.name;
  }

  // A returning player in the third room, with no popup due, as the shop's tests have it.
  static void enterShop(Driver& device) {
    makeReturningPlayer(device, 3);
    for (const auto& [key, value] : {std::pair{"TutorialPlayMatch3Complete", 1},
                                     {"TutorialBluePrintComplete", 1},
                                     {"EditDesignTutorialComplete", 1},
                                     {"ABDailyLoginStartLevel", 1000},
                                     {"ABToggleLaunchAds", 0},
                                     {"AdMobOpenAdActive", 0},
                                     {"Gems", 5000}})
      device.set(key, value);
    device.next("ab", "never");
    device.launch();
    device.waitForScene("Menu");
    device.waitUntil([] { return !DontDestroy::Loading(); }, "the menu");
    device.open("Story3");
    device.wait(1.5);
  }
  static void overlay(Driver& device, const char* scene) {
    device.open(scene, true);
    device.wait(0.5);
  }

  TempFolder services;
};

// The payment stand-in counts its orders in the device's memory, which joins the store's transaction.
Sides gemsForMoney() {
  return {std::to_string(asInt(deviceMemory().recall("orders"))), std::to_string(GameConstants::Gems)};
}

TEST_F(KillDuringTest, APaidPackIsNeverChargedWithoutItsGems) {
  killAtEveryFrame({"a gem pack", [](Driver& device) { enterShop(device), overlay(device, "Store"); },
                    [](Driver& device, const std::function<void()>& open) {
                      device.press("Buy100Gems");
                      device.waitForButton("Confirm purchase");
                      open();
                      device.tap("Confirm purchase");
                      const int gems = GameConstants::Gems;
                      device.waitUntil([&] { return GameConstants::Gems != gems; }, "the gems");
                      device.wait(0.1);
                    },
                    gemsForMoney});
}

TEST_F(KillDuringTest, TheDailyDealSoldForGemsIsNeverPaidWithoutBeingGiven) {
  killAtEveryFrame({"the daily deal", [](Driver& device) { enterShop(device), overlay(device, "SpecialDeal"); },
                    [](Driver& device, const std::function<void()>& open) {
                      device.waitForButton("Daily buy");
                      open();
                      device.tap("Daily buy");
                      device.wait(0.1);
                    },
                    [] {
                      return Sides{std::to_string(GameConstants::Gems), store().getText("reward1")};
                    }});
}

// A piece with a gift: its price, the piece, the count of pieces bought and the gift all go together. The gift, once
// stored, is offered again on the way back into the room, and paid.
TEST_F(KillDuringTest, APieceWithAGiftIsNeverBoughtWithoutTheGift) {
  const int coins = 5000, gems = 40;
  std::set<bool> made;
  for (long frame = 0;; frame += frame < 8 ? 1 : 4) {
    Driver device({.servicesFolder = services.path()});
    makeReturningPlayer(device, 0);
    for (const auto& [key, value] : {std::pair{"TutorialPlayMatch3Complete", 1},
                                     {"TutorialBluePrintComplete", 1},
                                     {"EditDesignTutorialComplete", 1},
                                     {"ABDailyLoginStartLevel", 1000},
                                     {"ABToggleLaunchAds", 0},
                                     {"AdMobOpenAdActive", 0},
                                     {"Room1_Sofa1", 1},
                                     {"Room1_WallArt_canUnlock", 1},
                                     {"Coins", coins},
                                     {"Gems", gems}})
      device.set(key, value);
    device.next("ab", "never");
    device.launch();
    device.waitForScene("Menu");
    device.waitUntil([] { return !DontDestroy::Loading(); }, "the menu");
    device.open("Story1");
    device.press("Unlock Wall Art");
    device.waitForButton("Buy");
    int price = 0;
    for (const auto& object : open_room::room().allObjects)
      if (object->objectName == "Room1_WallArt") price = object->costToUnlock;
    const long opened = device.frames();
    device.afterFrame = [&device, opened, frame] {
      if (device.frames() - opened >= frame) throw KillHere{};
    };
    try {
      device.tap("Buy");
      device.waitForButton("Claim Bonus");
      device.afterFrame = nullptr;
      break;
    } catch (const KillHere&) {
      device.afterFrame = nullptr;
      device.relaunch();
    }
    const bool bought = device.getInt("Room1_WallArt") == 1;
    made.insert(bought);
    EXPECT_EQ(device.getInt("Coins"), bought ? coins - price : coins) << "killed in frame " << frame;
    EXPECT_EQ(device.getInt("TotalFurnitureUnlocked"), bought) << "killed in frame " << frame;
    if (!bought) continue;
    device.waitForButton("Play");
    device.open("Story1");
    device.press("Claim Bonus");
    EXPECT_EQ(device.getInt("Gems"), gems + 10) << "killed in frame " << frame;
  }
  EXPECT_EQ(made.size(), 2u);
}

// The second of two phones with one account takes the first one's cloud copy over its own state.
TEST_F(KillDuringTest, ACloudRestoreIsNeverHalfMade) {
  {
    Driver first({.servicesFolder = services.path()});
    makeReturningPlayer(first, 3);
    first.set("Level", 31);
    first.set("Coins", 4321);
    first.launch();
    first.waitForButton("Play");
    for (const char* name : {"Settings", "Sign In", "Account 1"}) first.press(name);
    first.waitForButton("Delete Progress");
    first.waitForButton("Close");
  }
  const auto object = services / "cloud/saves/tsglandroidstorage/user1tsglvqs.json";
  const std::string copy = readFile(object).value_or("");
  ASSERT_THAT(copy, testing::HasSubstr("4321"));
  killAtEveryFrame({"a cloud restore",
                    [&](Driver& device) {
                      writeFile(object, copy);  // a killed phone may have backed itself up over it
                      makeReturningPlayer(device, 0);
                      device.launch();
                      device.waitForButton("Play");
                      for (const char* name : {"Settings", "Sign In", "Account 1", "Keep Cloud"}) device.press(name);
                      device.waitForButton("Yes");
                    },
                    [](Driver& device, const std::function<void()>& open) {
                      open();
                      device.tap("Yes");
                      device.waitForScene("CloudEmptyScene");
                      device.wait(0.2);
                    },
                    [] {
                      return Sides{std::to_string(GameConstants::NormalLevel),
                                   fmt::format("{} {} {}", GameConstants::Coins, GameConstants::Gems,
                                               store().getInt("Story3Completed"))};
                    },
                    30});
}

}  // namespace
}  // namespace tessara
