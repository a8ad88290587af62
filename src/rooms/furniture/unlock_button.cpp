#include "rooms/furniture/unlock_button.h"

#include "analytics/events_helper.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/effects/ui_tweens.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/events/event_reward_system.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/furniture/onboarding_steps.h"
#include "rooms/room/open_room.h"
#include "rooms/tutorial/ui_tutorial_handler.h"

namespace tessara {
using namespace open_room;
namespace {

bool beforeFirstChoice() { return GameConstants::TutorialStep <= UITutorialHandler::kFirstFurniture; }
bool handsAreWanted() { return room().totalUnlockedObjects <= 0 && beforeFirstChoice() && UIManager::instance; }

}  // namespace

void UnlockButton::onFirstFrame() {
  ShowBonusDecoration();
  ShowPrice();
  EnableEffect();
  node().setParent(*node().parent()->parent());
  displayName->setText(myObject->NameLabel());
  if (const auto& event = EventRewardSystem::instance)
    buyButtonAnim->node().named("Image").require<Image>().picture = event->memoryPointsSprite;

  const int story = room().storyNumber, unlocked = room().totalUnlockedObjects;
  if (handsAreWanted())
    screen().PlayTutorialHand1Animation();
  else if (story == 1 && unlocked == 1 && GameConstants::TutorialComplete && unlockButtons().size() == 1)
    StartJumping();
  if (story == 2 || (story == 1 && unlocked == 0)) button->onClick.add(*this, &UnlockButton::LogEventForPopIn);
}

// Coins also arrive while the room is open, from gifts and quests.
void UnlockButton::onFrame() {
  tagImage->color = GameConstants::Coins < myObject->costToUnlock ? notUnlockable : unlockable;
}

void UnlockButton::ShowBonusDecoration() {
  for (const auto& part : {rewardGameobject, plusSign, giftTag}) part->setActive(hasReward);
  const float towardsMiddle = node().worldPosition().x > 0 ? -1 : 1;
  plusSign->position = {196 * towardsMiddle, 0};
  rewardGameobject->position = {267 * towardsMiddle, 0};
}

void UnlockButton::ShowPrice() {
  for (const auto& text : {unlockValueText, buyValueText}) text->setNumber(myObject->costToUnlock);
}

bool UnlockButton::WantsAttention() const {
  return !GameConstants::TutorialComplete || GameConstants::Coins < myObject->costToUnlock;
}

void UnlockButton::EnableEffect() { selftweenInOut->setEnabled(WantsAttention()); }

void UnlockButton::LogTap(const char* name) const {
  if (!FromFunction && !fromAnimation && !editButtonClicked) analytics().LogFirebaseEvent_ButtonTap(name);
}

void UnlockButton::PopInOut() {
  if (!screen().allowBuyItem) return;
  if (!GameConstants::TutorialComplete && StoredNumber("buybuttonEvent").markOnce())
    EventsHelper::LogEvent("buybutton");
  if (hasJumpAnim && !FromFunction && !fromAnimation) return TakeOverFromLoop();
  if (!isButtonOut) return PopOut();
  LogTap("furniture.cancel");
  InAnime();
  AudioManager::PlayOneShot(Sound::BUYPOP);
  if (handsAreWanted()) screen().PlayTutorialHand1Animation();
}

void UnlockButton::PopOut() {
  if (multiTouching()) return;
  LogTap("furniture.info");
  selftweenInOut->setEnabled(false);
  tweenInOut->setEnabled(WantsAttention());
  popBubbleOut(*buyButtonAnim);
  invoke("BuyButtonOut", 0.15, [this] { isButtonOut = true; });
  AudioManager::PlayOneShot(Sound::BUYPOP);
  node().bringToFront();
  for (const auto& other : unlockButtons())
    if (other.get() != this) other->ForcePopIN();
  if (!handsAreWanted()) return;
  screen().PlayTutorialHand2Animation();
  analytics().LogFirebaseEvent_TutorialEvent("19_10006", "game_intro_6", "1");
}

// The player's tap ends the idle loop for good and leaves the bubble open, as the player's own, even where the loop had
// popped it out: its flag comes on later, as on any opening, so that this tap's release does not close it again.
void UnlockButton::TakeOverFromLoop() {
  if (multiTouching()) return;
  StopJump();
  cancelInvoke("BuyButtonOut");
  isButtonOut = false;
  PopOut();
}

// A hopping tag, and the bubble that it opened, hold still under the player's finger, so that the release still lands
// where it was pressed; a tap then ends the loop. A touch that is not a tap ends it too, once its release is handled.
void UnlockButton::OnPressedChanged(bool pressed) {
  if (!hasJumpAnim) return;
  if (pressed)
    tween::kill(*this);
  else
    invoke("StopJump", 0, [this] { StopJump(); });
}

void UnlockButton::ForcePopIN() {
  if (buyButtonAnim->node().scale.x >= 0.5f) InAnime();
}

void UnlockButton::InAnime() {
  EnableEffect();
  tweenInOut->setEnabled(false);
  popBubbleIn(*buyButtonAnim);
  cancelInvoke("BuyButtonOut");
  isButtonOut = false;
}

void UnlockButton::ShowQuest() {
  popBubbleOut(*buyButtonAnim);
  invoke("HideBuy", 5, [this] { HideBuy(); });
}

void UnlockButton::HideBuy() {
  hideBubble(*buyButtonAnim);
  cancelAllInvokes();
  isButtonOut = false;
}

void UnlockButton::UnlockMyObject() {
  if (multiTouching()) return;
  editButtonClicked = true;
  if (beforeFirstChoice()) {
    screen().DisableTutorialHand12Animation();
    analytics().LogFirebaseEvent_TutorialEvent("19_10007", "game_intro_7", "1");
  }
  LogEventForUnlocked();
  myObject->UnlockThisObject();
  StopJump();
}

void UnlockButton::LogEventForPopIn() { logPurchaseMoment(*myObject, PurchaseMoment::TagTapped); }
void UnlockButton::LogEventForUnlocked() { logPurchaseMoment(*myObject, PurchaseMoment::Bought); }

// Two hops and a look at the bubble, over and over, for a player who has yet to buy a piece unprompted.
void UnlockButton::StartJumping() {
  hasJumpAnim = true;
  startPosition = node().position;
  const auto jump = [this] {
    const auto lift = [this](float t) { node().position.y = startPosition.y + std::round(150 * 4 * t * (1 - t)); };
    return tween::value(this, 0, 1, 0.7f, lift).ease(Ease::OutBounce);
  };
  const auto unlogged = [this](void (UnlockButton::*step)()) {
    return [this, step] {
      fromAnimation = true;
      if (activeInHierarchy()) (this->*step)();
      fromAnimation = false;
    };
  };
  Tween loop = tween::sequence(this).loops(-1);
  loop.interval(1).append(jump()).interval(1.8f).append(jump()).interval(1);
  loop.call(unlogged(&UnlockButton::PopInOut)).interval(3).call(unlogged(&UnlockButton::ForcePopIN)).interval(1);
}

void UnlockButton::StopJump() {
  if (!std::exchange(hasJumpAnim, false)) return;
  tween::kill(*this);
  node().position = startPosition;
}

}  // namespace tessara
