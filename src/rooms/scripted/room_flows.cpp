/*
 * Runs the scripts of two rooms, on nodes that are built and wired elsewhere. The first room is a
 * chain of steps, from dirt to letter to wall to couch, in which each bought step is stored, so
 * that the first frame can restore the scene from three flags. The event room keeps its story and
 * its bed in two flags of its own. Both raise characters on 4:3 screens and bring up the main
 * panel through the shared base.
 */
#include "rooms/scripted/room_flows.h"

#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/io/resources.h"
#include "engine/media/audio.h"
#include "engine/prelude.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/room/open_room.h"

namespace tessara {
using namespace open_room;
namespace {

constexpr const char* kDirtCleaned = "dirtCleaned";
constexpr const char* kLetterPurchased = "letterPurchased";
constexpr const char* kWallDemolished = "wallDemolished";
constexpr StoredFlag eventStoryDone{"hideStory1event01"};
constexpr StoredFlag bedPurchased{"bedPurchased_event01"};

bool done(const char* step) { return KivoPlayerPrefs::GetInt(step) != 0; }

}  // namespace

// A band and not an equality, because the ratio is a rounded float: 1024 by 768 gives 1.3333 and
// falls inside.
bool RoomFlow::ScreenIsFourByThree() { return viewport().aspect() >= 1.33f && viewport().aspect() <= 1.34f; }

void RoomFlow::PlaceCharacters() {
  if (!ScreenIsFourByThree()) return;
  for (const auto& character : characters) character->position.y = 470;
}

void RoomFlow::ShowUI() {
  if (UIManager::instance) screen().ShowMainPanel();
}

bool RoomFlow::ShowHideButtonPop(Animator& pop) {
  AudioManager::PlayOneShot(Sound::BUYFURNITURE);
  // A bubble scaled below a tenth counts as folded away, so this tap brings it out.
  const bool out = pop.node().scale.x < 0.1f;
  out ? popBubbleOut(pop) : popBubbleIn(pop);
  return out;
}

void Scene1Flow::onFirstFrame() {
  PlaceCharacters();
  const bool cleaned = done(kDirtCleaned), permitted = done(kLetterPurchased), demolished = done(kWallDemolished);
  // Each flag adds 0 or 1: dirt and letter done with the wall still standing adds 2. CompleteStep
  // counts only steps taken from here on.
  room().totalUnlockedObjects += cleaned + permitted + demolished;
  msg->setActive(!cleaned);
  dirt->setActive(!cleaned);
  couch->myButton->setEnabled(cleaned);
  permissionLetter->setActive(cleaned && !permitted);
  cleanRoomBG->setActive(!demolished);
  msg3->setActive(demolished && !permitted);
  // After the dirt alone is done this stays hidden, and OkayOnLetter shows it once the letter has
  // been read.
  demolishedWall->setActive(permitted && !demolished);
  ShowPriceTags();
  // A player with the wall still to buy and fewer than 350 coins does not get the main panel from
  // here.
  if (!msg->activeSelf() && !msg3->activeSelf() && (demolished || GameConstants::Coins >= kWallPrice))
    after(1, [this] { ShowUI(); });
  if (UIManager::instance) screen().UpdateObjectsLeftToUnlock(room().totalUnlockedObjects);
}

void Scene1Flow::ShowPriceTags() {
  letterPurchaseButton->setActive(!done(kLetterPurchased));
  demolishedWallPurchaseButton->setActive(done(kLetterPurchased) && !done(kWallDemolished));
}

void Scene1Flow::ShowHideButtonPop(Animator& pop) {
  const bool out = RoomFlow::ShowHideButtonPop(pop);
  // The list holds the pulses of all the tags, so one open bubble stills every one of them.
  for (const auto& pulse : priceTagPulses) pulse->setEnabled(!out);
}

void Scene1Flow::CompleteStep(const char* key, int price) {
  KivoPlayerPrefs::SetInt(key, 1);
  // Incremented before the call, so the screen gets a count that includes this step.
  screen().UpdateObjectsLeftToUnlock(++room().totalUnlockedObjects);
  if (analytics()._version_2_7_1) hud().StartTweenWithSpeed(node());
  // The letter and the wall check the balance before they come here, so only the dirt can arrive
  // short: with 120 coins the price of 300 is not taken and 120 remain.
  if (GameConstants::Coins >= price) GameConstants::Coins -= price;
  ShowPriceTags();
  // Opening the bubble to buy had stopped the pulses, and the next step's tag needs them again.
  for (const auto& pulse : priceTagPulses) pulse->setEnabled(true);
}

// Free for a player who cannot pay, since nothing else in the room can be done before it.
void Scene1Flow::CleanDirt() {
  AudioManager::PlayOneShot(Sound::BUYFURNITURE);
  CompleteStep(kDirtCleaned, kDirtPrice);
  couch->myButton->setEnabled(true);
  msg->setActive(false);
  dirt->require<Animator>().setEnabled(true);
  start(RemoveDirt());
}

// Bursts come 4 and 5 seconds after the purchase; at 6 the next message appears and the dirt node
// goes.
Routine Scene1Flow::RemoveDirt() {
  co_await seconds(4);
  CreateParticles(*cleanDirtParticleSpawn);
  co_await seconds(1);
  CreateParticles(*cleanDirtParticleSpawn1);
  co_await seconds(1);
  msg1->setActive(true);
  dirt->setActive(false);
}

void Scene1Flow::CreateParticles(const Node& place) {
  const auto& hub = DontDestroy::instance;
  if (!hub) return;
  Node& effect = room().newRoom->node().parent()->instantiate("Celebration", hub->beforeAfterParticles);
  effect.setWorldPosition(place.worldPosition());
  // Holds a Ref and tests it, as the effect may have been destroyed with its room before the 3
  // seconds are over.
  after(3, [effect = Ref<Node>(effect)] {
    if (effect) effect->destroy();
  });
}

void Scene1Flow::OkayOnLetter() {
  permissionLetter->setActive(false);
  demolishedWall->setActive(true);
}

void Scene1Flow::PurchaseLetter2() {
  if (GameConstants::Coins < kLetterPrice) return screen().ShowNotEnoughCoins(true);
  CompleteStep(kLetterPurchased, kLetterPrice);
  permissionLetterAnimated->setActive(true);
  // CompleteStep has already swapped the letter's tag for the wall's. Their holder stays hidden
  // during the letter's animation, until the button on msg2 shows it again.
  demolishedWall->setActive(false);
  after(2, [] { AudioManager::PlayOneShot(Sound::STARS); });
  after(7, [this] { msg2->setActive(true); });
}

void Scene1Flow::PopDemolitionWallButton() {
  popBubbleOut(*demolishWallPop);
  demolitionWallCoins->setActive(true);
  if (GameConstants::Coins < kWallPrice) ShowTutorialPanel();
}

void Scene1Flow::UnlockDemolishedWall() {
  // Being short of coins leads to the play tutorial here, and not to the notice that the letter
  // uses.
  if (GameConstants::Coins < kWallPrice) return PopDemolitionWallButton();
  AudioManager::PlayOneShot(Sound::BUYFURNITURE);
  CompleteStep(kWallDemolished, kWallPrice);
  permissionLetterAnimated->setActive(false);
  cleanRoomBG->setActive(false);
  msg3->setActive(true);
  // Out of the way while msg3 speaks; NextOnMsg3 brings it back.
  screen().mainPanel->setActive(false);
  hideBubble(*demolishWallPop);
  sparkleAt(*demolishWallParticleSpawn);
}

void Scene1Flow::NextOnMsg3() {
  demolishedWall->setActive(false);
  screen().mainPanel->setActive(true);
  ShowCouchPrice();
}

void Scene1Flow::ShowCouchPrice() {
  couch->dummy->setActive(true);
  couch->isEligibleToUnlock = 1;
  couch->ShowOutLine();
}

void Scene1Flow::HideBottomPanel2() {
  // Called after msg2, when the wall is the next thing to pay for.
  if (GameConstants::Coins < kWallPrice) screen().mainPanel->setActive(false);
}

void Scene1Flow::ShowTutorialPanel() {
  screen().mainPanel->setActive(false);
  playTutorial->setActive(true);
  screen().ShowHidePlayButton(true);
}

void Scene1Flow::ShowAnimatedTutorial() {
  demolitionWallCoins->setActive(false);
  screen().mainPanel->setActive(true);
  ShowUI();
  screen().PlayTutorialAnimation();
}

void Event1Flow::onFirstFrame() {
  after(0.5, [this] {
    if (resources().exists("sounds/" + bgMusicEvent + ".ogg")) audio().playMusic(bgMusicEvent);
  });
  PlaceCharacters();
  story1->setActive(!eventStoryDone);
  bedPurchaseButton->setActive(!bedPurchased && !bed->Unlocked());
  if (bed->Unlocked() && crappyBed) crappyBed->setActive(false);
  if (eventStoryDone) after(1, [this] { ShowUI(); });
}

void Event1Flow::onFrame() {
  // Polled, because the fireplace's image may be enabled at any time after the first frame.
  if (crappyFireplace && fireplace->enabled()) crappyFireplace->setActive(false);
}

void Event1Flow::BedPurchased() {
  if (GameConstants::ChristmasCoins < bed->costToUnlock) {
    screen().ShowNotEnoughCoins(true);
    return bedPurchaseButton->setActive(true);
  }
  bed->isEligibleToUnlock = 1;
  bed->UnlockThisObject();
  // The unlock can leave the bed locked. Nothing is stored then, so the offer and the story
  // remain.
  if (!bed->Unlocked()) return;
  bed->myButton->setInteractable(true);
  bedPurchased = true;
  bedPurchaseButton->setActive(false);
  HideStory();
}

// Only stores the flag, which keeps story1 hidden at the next first frame; the panel on show is
// closed by its own button.
void Event1Flow::HideStory() { eventStoryDone = true; }

void Event1Flow::ShowEventStats() {
  if (eventStats) eventStats->setActive(true);
}

}  // namespace tessara
