/*
 * Opens decorated rooms with chosen pieces and coins, then presses buttons as a player would and
 * compares the offers, pictures and stored keys that result. Most tests go through the screen's
 * buttons; a few call the screen directly to reproduce a call that no button would make at that
 * moment. Because the pieces owned are stored before the room is entered, each test adds its own
 * to those of the fixture first.
 */
#include "core/state/game_constants.h"
#include "drive/sight.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/ui/image.h"
#include "room_test.h"
#include "rooms/furniture/furniture_buttons.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/furniture/secondary_scene_object.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/lives/energy_manager.h"

namespace tessara {
namespace {

using namespace open_room;
using testing::UnorderedElementsAre;

// Story1 with its sofa bought and the coffee table on offer.
class RoomScreenTest : public RoomTest {
 protected:
  // Stored before enter(), which builds the room from these keys. Tests that need more pieces add
  // them on top.
  void SetUp() override {
    bePastOnboarding();
    own({"Room1_Sofa1", "Room1_CoffeeTable_canUnlock"});
  }
};

TEST_F(RoomScreenTest, APurchaseNeedsTheCoinsAndThenPutsThreeMorePiecesOnOffer) {
  enter("Story1", 0);
  const int price = object("Room1_CoffeeTable").costToUnlock;
  // One coin short, then exactly the price: the purchase must fail at the first, leaving the piece
  // unbought, and bring the coins to 0 at the second.
  game.set("Coins", price - 1);
  buy("Coffee Table");
  EXPECT_TRUE(game.hasText("Not Enough Coins"));
  EXPECT_EQ(game.getInt("Room1_CoffeeTable"), 0);
  game.press("Close");

  game.set("Coins", price);
  buy("Coffee Table");
  game.press("Option 3");
  game.back();  // confirms, since a purchase cannot be cancelled
  game.wait(1);
  EXPECT_EQ(game.getInt("Coins"), 0);
  // Options are stored counting from zero, so "Option 3" is kept as 2.
  EXPECT_EQ(game.getInt("Room1_CoffeeTable_option"), 2);
  EXPECT_THAT(offers(), UnorderedElementsAre("Walls", "Window", "Floor"));
  EXPECT_FALSE(hud().exitRoomPopUp->activeSelf());
}

TEST_F(RoomScreenTest, TheBuyButtonNamesThePriceOfItsTag) {
  const auto labelOf = [](const std::string& name) {
    for (const SeenButton& each : reachableButtons())
      if (each.name == name) return each.label;
    // Returns a telling text in place of a label, so a missing button shows up in the failed
    // comparison.
    return std::string("no button " + name);
  };
  enter("Story1", 0);
  const std::string price = std::to_string(object("Room1_CoffeeTable").costToUnlock);
  EXPECT_EQ(labelOf("Unlock Coffee Table"), price);
  game.press("Unlock Coffee Table");
  EXPECT_EQ(labelOf("Buy"), price);
}

// Turned over, a tail shows its lip above its face, an outline with nothing inside: one that points up has its own
// picture.
TEST_F(RoomScreenTest, ABubbleUnderItsTagPointsUpWithATailDrawnThatWay) {
  enter("Story1", 0);
  for (const auto& [place, picture, edge] : {std::tuple{Vec2{0, 200}, "ui/bubble_tail_up", anchor::kTop},
                                             std::tuple{Vec2{0, -200}, "ui/bubble_tail", anchor::kBottom}}) {
    // The tag is built on a node of its own, outside the room, so any place can be tried.
    Node node("Tag");
    buildPriceTag(node, place);
    const Node& tail = node.named("Tail");
    EXPECT_EQ(tail.require<Image>().picture, picture);
    // No rotation is allowed, since the upward tail must come from its own picture and not from
    // turning the other one over.
    EXPECT_EQ(tail.rotation, 0);
    EXPECT_EQ(tail.anchorMin, edge);
  }
}

// The sofa has no option 7, so the room falls back to the first picture and still counts the piece
// as bought. Cancel must return to that fallback.
TEST_F(RoomScreenTest, CancelGivesBackTheWholeLookOfAStoredOptionThatWasOutOfRange) {
  game.set("Room1_Sofa1_option", 7);
  enter("Story1", 0);
  EXPECT_EQ(room().totalUnlockedObjects, 1);
  SceneObject& sofa = object("Room1_Sofa1");
  // The pillow is a separate object whose parent is watched, because a preview of the sofa may
  // move it and Cancel has to put it back.
  const Node& pillow = *object("Room1_Pillow1").node().parent();
  const Vec2 pillowPlace = pillow.position;

  for (const char* button : {"Sofa 1", "Option 3", "Cancel"}) game.press(button);
  game.wait(0.5);
  EXPECT_EQ(sofa.myImage->picture, sofa.optionsImages[0]);
  // The sofa's parent carries an image as well, and both must return to the same picture.
  EXPECT_EQ(sofa.node().parent()->require<Image>().picture, sofa.optionsImages[0]);
  EXPECT_EQ(pillow.position, pillowPlace);
  EXPECT_TRUE(game.hasButton("Unlock Coffee Table"));
}

TEST_F(RoomScreenTest, AMirrorFollowsThePreviewAndTheCancel) {
  own({"Room3_Nightstand"});
  enter("Story3", 0);
  const SecondarySceneObject& mirror = *object("Room3_Nightstand").secondaryObj;
  for (const char* button : {"Nightstand", "Option 2"}) game.press(button);
  // The mirror's pictures run parallel to the nightstand's options, so "Option 2" shows entry 1,
  // and Cancel brings back entry 0.
  EXPECT_EQ(mirror.myImage->picture, mirror.objName[1]);
  game.press("Cancel");
  EXPECT_EQ(mirror.myImage->picture, mirror.objName[0]);
}

TEST_F(RoomScreenTest, ARoomWithNothingOnOfferFindsThreePieces) {
  // The only piece marked as on offer is now bought, which would leave the player nothing to buy.
  // Entering the room has to find new pieces by itself.
  own({"Room1_CoffeeTable", "Room1_Walls"});
  enter("Story1", 0);
  EXPECT_EQ(offers().size(), 3u);
}

TEST_F(RoomScreenTest, BonusFurnitureGivesItsGiftBeforeThePickerOpens) {
  own({"Room1_WallArt_canUnlock"});
  enter("Story1", 5000);
  buy("Wall Art");
  game.waitForButton("Claim Bonus");
  // The picker must wait until the gift is claimed, or the two would compete for the same screen.
  EXPECT_FALSE(screen().optionsPanel->activeSelf());
  for (const char* button : {"Claim Bonus", "Option 2", "Confirm"}) game.press(button);
  EXPECT_EQ(game.getInt("Room1_WallArt_option"), 1);
  game.waitForButton("Unlock Coffee Table");
}

TEST_F(RoomScreenTest, EditModeRestylesForFreeAndSpreadsNothing) {
  game.set("EditDesignTutorialComplete", 0);
  enter("Story1", 100);
  game.press("Edit Design");
  // The explanation has five lines, and it plays because its completion key was cleared above.
  for (int line = 0; line < 5; ++line) {
    game.waitForButton("Continue");
    expectCleanScreen();
    game.press("Continue");
  }
  game.press("Edit Coffee Table");
  EXPECT_TRUE(game.hasText("Keep decorating to unlock Coffee Table"));
  for (const char* button : {"Edit Sofa 1", "Change", "Option 2", "Confirm", "Blueprint", "Continue"})
    game.press(button);
  game.waitForButton("Done");
  game.back();
  game.waitForButton("Play");
  EXPECT_EQ(game.getInt("Room1_Sofa1_option"), 1);
  // Changing a bought piece costs nothing, and it must not put further pieces on offer as a
  // purchase does.
  EXPECT_EQ(game.getInt("Coins"), 100);
  EXPECT_THAT(offers(), UnorderedElementsAre("Coffee Table"));
}

TEST_F(RoomScreenTest, APhotographLeavesOutTheOffersAndGivesEverythingBack) {
  enter("Story1", 0);
  for (const char* button : {"More", "Screenshot", "Shutter"}) game.press(button);
  game.waitForButton("Save");
  EXPECT_THAT(offers(), testing::IsEmpty());
  EXPECT_TRUE(fileExists(engine().dataFolder() / "screenshot.png"));
  // The first Save only leads to the question of permission. Allowing it does not save the
  // picture, so Save has to be pressed again.
  for (const char* button : {"Save", "Allow"}) game.press(button);
  game.waitForButton("Save");
  EXPECT_FALSE(game.hasText("Saved"));
  game.press("Save");
  game.wait(0.5);
  EXPECT_TRUE(game.hasText("Saved"));

  game.back();
  game.press("Done");
  game.waitForButton("Unlock Coffee Table");
  // The offers and the particles were hidden for the picture, and leaving the photograph must
  // restore both.
  EXPECT_TRUE(object("Room1_CoffeeTable").activeSelf());
  EXPECT_TRUE(scenes().findNode(kParticlesNode));
  game.press("Play");
  game.waitForScene("Game");
}

TEST_F(RoomScreenTest, TheHudComesBackFromEveryPanelThatPlayOpens) {
  enter("Story1", 0);
  // Uses up all five lives, so that Play offers a life for gems and not a level.
  for (int life = 0; life < 5; ++life) EnergyManager::Instance->LoseEnergy();
  game.wait(2);
  for (const char* button : {"Play", "Close", "Play"}) game.press(button);
  game.waitForButton("Buy Life");
  expectCleanScreen();
  const int price = GameConstants::currentLivesCost;
  // The price follows the waiting time: 3 gems, and 3 more for each minute left. With 10 minutes
  // to go it would be 33.
  EXPECT_EQ(price, 3 + 3 * EnergyManager::Instance->timeRemaingMin());
  for (const char* button : {"Buy Life", "OK"}) game.press(button);
  EXPECT_EQ(game.getInt("Gems"), 200 - price);
  EXPECT_EQ(game.getInt("lifes"), 1);

  // With the lives full again, a direct call must leave the gems as they were.
  EnergyManager::Instance->SetMyEnergyCount(5);
  screen().BuyLife();
  EXPECT_EQ(game.getInt("Gems"), 200 - price) << "a life that is not needed costs nothing";

  game.set("ABDailyLoginStartLevel", 1000);
  game.set("ShowedQuestUnlock", 1);
  game.set("Level", 401);
  for (const char* button : {"Play", "OK"}) game.press(button);
  game.waitForButton("Play");
}

TEST_F(RoomScreenTest, AStoredLevelBelowTheFirstPlaysTheFirst) {
  for (const int level : {-1, 0}) {
    enter("Story1", 0);
    // Set after the room is entered, so that Play itself meets the bad level and has to raise it
    // to 1.
    game.set("Level", level);
    game.press("Play");
    game.waitForBoard();
    EXPECT_THAT(game.board().words, testing::Contains("DOG")) << "level " << level;
    EXPECT_FALSE(game.hasText("All Levels Complete"));
    EXPECT_EQ(GameConstants::Level.get(), 1);
    game.kill();
  }
}

TEST_F(RoomScreenTest, ADueChallengeIsSkippedOnlyByItsOwnVideoOrAFreeSkip) {
  enter("Story1", 0);
  game.set("Level", KivoGameLevelManager::ABChallengeTriggerLevel());
  game.press("Play");
  game.waitForButton("Skip Free");
  expectCleanScreen();
  // The callback arrives without this panel having asked for a video, so the challenge must remain
  // due.
  screen().OnWatchAdSucessfulForSkipChallengeLevel();  // some other panel's video
  EXPECT_TRUE(KivoGameLevelManager::Instance->ChallengeLevelAvailable());
  game.press("Skip Free");
  game.waitForScene("Game");
  EXPECT_TRUE(GameConstants::IsNormalLevel());
  // The free skip does use the challenge up, and the scene that opens holds a normal level.
  EXPECT_FALSE(KivoGameLevelManager::Instance->ChallengeLevelAvailable());
}

}  // namespace
}  // namespace tessara
