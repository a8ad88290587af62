// Buying a furniture object.
#include "analytics/analytics_handler.h"
#include "analytics/events_helper.h"
#include "core/audio/audio_manager.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/events/event_reward_system.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/surcharge/level_end_rewards_manager.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/reward_tables/furniture_reward_handler.h"
#include "rooms/reward_tables/furniture_reward_ui.h"
#include "rooms/room/images_library.h"
#include "rooms/room/open_room.h"

namespace tessara {
using namespace open_room;
using Quest = QuestManager::AllQuests;

void SceneObject::UnlockThisObject() {
  if (!screen().allowBuyItem || Unlocked()) return;
  screen().HideSelectOptions();
  // While an event system exists, this path is taken whatever the balance. Otherwise a balance
  // equal to the price is enough to buy.
  if (EventRewardSystem::instance || GameConstants::Coins < costToUnlock) {
    screen().ShowNotEnoughCoins(true);
  } else {
    // Pay comes first because it sets the purchase flag and shows the image that the steps below
    // dress.
    Pay();
    room().currentSelectedObject = this;
    room().ShowOptionButtons(optionsImages, positions);
    screen().SelectImageForCurrentObject(0);
    Dress(ImagesLibrary::GetSpriteByName(optionsImages[0]), positions[0]);
    if (!isCleanUpObject) CreateParticles();
    // Recorded here because BecomeSelected will find this piece already selected and skip it; the
    // old picture is thus that of option 0.
    screen().oldSelectedOption = myImage->picture;
    screen().selectingNewObject = true;
    SaveDataDelayed();
  }
  UpdateSecondary();
}

void SceneObject::Pay() {
  // Leaves costToUnlock as it is, so the player pays the price that was on the tag.
  if (auto& surcharges = LevelEndRewardsManager::instance) surcharges->RemoveFurniture(room().storyNumber, objectName);
  analytics().LogFirebaseEvent_ButtonTap("furniture.unlock");
  if (isCleanUpObject) {
    AudioManager::PlayOneShot(Sound::CleanUp);
    raiseRoomDust();
  }
  screen().hideCrossButton = true;
  // Mutes the click in SelectByTap until SaveDataDelayed clears it, before UnlockThisObject
  // returns.
  GameConstants::dontPlayUnlockSounds = true;
  AudioManager::PlayOneShot(Sound::BUYFURNITURE);
  if (myCrappyObject) myCrappyObject->setActive(false);
  myImage->setEnabled(true);
  JustUnlocked = justpurchased = true;
  // From here Unlocked() is true, and another tap on the buy button stops at the guard in
  // UnlockThisObject.
  isUnlocked = 1;
  if (!isCleanUpObject) QuestManager::AddProgressForTask(Quest::UNLOCK_FURNITURE_RANGE, 1);
  GameConstants::Coins -= costToUnlock;
  QuestManager::AddProgressForTask(Quest::SPEND_MONEY_RANGE, costToUnlock);
  // Reports the balance after the purchase: 500 coins and a price of 120 are logged as 120 and
  // 380.
  analytics().LogFirebaseEvent_Sink(ESourceItemType::coin, costToUnlock, GameConstants::Coins);
  // What the piece earns is stored in the frame that takes its price, so that a kill cannot part the two.
  GameConstants::TotalFurnitureUnlocked += 1;
  if (IsBonusFurniture()) RecordBonus();
  unlockButton->setActive(false);
}

// The gift is stored as unclaimed before its panel opens: the room offers an unclaimed gift again on every visit.
void SceneObject::RecordBonus() {
  QuestManager::AddProgressForTask(Quest::GET_FURNITURE_BONUS, 1);
  // The result is not used; the call must stay ahead of the two lines that copy the available type
  // and count.
  FurnitureRewardHandler::instance->IsRewardFurniture(objectName);
  GameConstants::FurnitureRewardUnclaimed = GameConstants::FurnitureRewardAvailableType.get();
  GameConstants::FurnitureRewardUnclaimedValue = GameConstants::FurnitureRewardAvailableCount.get();
}

void SceneObject::SaveDataDelayed() {
  GameConstants::dontPlayUnlockSounds = false;
  start(UnlockRoutine());
}

Routine SceneObject::UnlockRoutine() {
  // A clean-up step has no options to pick from, so it closes the panel and waits, and is
  // confirmed at the end of the routine.
  if (isCleanUpObject) {
    screen().optionsPanel->setActive(false);
    co_await seconds(2);
  } else {
    SelectObjectWithoutAnimation();
  }
  optionsSelected = 0;
  co_await endOfFrame();
  ++room().totalUnlockedObjects;
  co_await endOfFrame();
  screen().UpdateObjectsLeftToUnlock(room().totalUnlockedObjects);
  co_await endOfFrame();
  // When this purchase completes the room the two counts match, and the option is not confirmed
  // here.
  if (room().totalUnlockedObjects != room().totalNumOfObjectsToBeUnlocked) screen().ConfirmApplyOptionWithouHide();
  co_await endOfFrame();
  co_await endOfFrame();
  co_await endOfFrame();
  if (room().storyNumber == 1) EventsHelper::LogEvent(eventName);
  // SelectObjectWithoutAnimation left the options closed for a bonus piece, so the gift does not
  // open over them.
  if (IsBonusFurniture()) OfferBonus();
  if (isCleanUpObject) screen().ConfirmApplyOption();
}

void SceneObject::OfferBonus() {
  EventsHelper::LogEvent(fmt::format("buy_name_bonus_{}_room{}", objectName, room().storyNumber));
  // Pay deactivated the button but did not destroy it, so its sticker can still give the gift its
  // position.
  screen().furnitureRewardUI->SetGiftPositonToTheFurnitureButtonPosition(*unlockButtonElement->rewardStickerPopout);
  screen().ShowFurnitureReward(true);
  FurnitureRewardHandler::instance->ShowReward();
  screen().ShowHideOptionsPanel(false);
}

}  // namespace tessara
