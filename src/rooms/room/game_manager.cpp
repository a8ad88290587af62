/*
 * Opens one room and keeps it from running out of things to buy. Creation takes the room's reward
 * from the table and loads the HUD; the first frame gathers the room's pieces into allObjects, on
 * which the later checks rest. The offer check then runs after a second and puts itself off while
 * certain panels are up. It restores lost eligibility while fewer than three pieces are bought,
 * and later opens up to three more pieces once no unlock button is left.
 */
#include "rooms/room/game_manager.h"

#include "content/asset_bundle_gui.h"
#include "core/audio/audio_manager.h"
#include "core/developer/update_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/welcome_back/return_users_gift.h"
#include "rooms/reward_tables/furniture_reward_ui.h"
#include "rooms/reward_tables/room_rewards_manager.h"
#include "rooms/room/images_library.h"
#include "rooms/room/open_room.h"
#include "shop/special_deals/special_deals_ui.h"

namespace tessara {
using namespace open_room;
namespace {

constexpr int kOffersWanted = 3;
constexpr int kFallbackGems = 40;

// A gift that does not exist, or has no canvas, counts as not showing.
bool welcomeBackShowing() {
  const auto& gift = ReturnUsersGift::instance;
  const Canvas* canvas = gift ? gift->node().get<Canvas>() : nullptr;
  return canvas && canvas->enabled();
}

}  // namespace

// The names carry the story number, so rooms do not share these values: story 3 uses
// Story3rewarded, Story3complete and Story3available.
GameManager::GameManager(int story)
    : storyNumber(story),
      Rewarded(fmt::format("Story{}rewarded", story)),
      LevelComplete(fmt::format("Story{}complete", story)),
      RewardAvailable(fmt::format("Story{}available", story)) {}

void GameManager::onCreate() {
  instance = this;
  TakeRoomReward();
  scenes().loadAdditive("HUD");
  if (auto& updates = UpdateManager::instance) updates->CheckForReward();
  GameConstants::completedMatch3LevelsWOQuitting = 0;
  GameConstants::currentStorySceneName = fmt::format("Story{}", storyNumber);
  if (Rewarded != 1) GameConstants::NormalRoomCompleted = false;
  // Only ever raised here: going back to room 2 after room 5 leaves it at 5.
  if (GameConstants::LastWorkingRoom < storyNumber) GameConstants::LastWorkingRoom = storyNumber;
  if (auto& downloads = AssetBundleGUI::instance) downloads->downloadingInProgress = false;
}

void GameManager::TakeRoomReward() {
  const auto& table = RoomRewardsManager::instance;
  // Story n takes row n - 1. With ten rows, story 10 takes the last one, while story 11 falls back
  // to 40 gems with no timed reward, as does any story when there is no table.
  const RoomRewardInfo reward = table && countOf(table->roomRewards) >= storyNumber
                                    ? table->roomRewards[storyNumber - 1]
                                    : RoomRewardInfo{storyNumber, kFallbackGems, ERewardType::Gems};
  rewardAmount = reward.rewardAmount;
  rewardType = reward.rewardType;
  rewardTimeInSec = reward.rewardTimeInSec;
}

void GameManager::onFirstFrame() {
  for (SceneObject* object : scenes().findAll<SceneObject>()) allObjects.push_back(object);
  GameConstants::isPlayingEventLevel = 0;
  GameConstants::playingEvent = false;
  GameConstants::InsideRoom = 1;
  AudioManager::PlayMusic(AudioManager::AllMusics::ROOM);
  DontDestroy::GetCurrentStory();
  if (!welcomeBackShowing()) CheckOffersLater();
}

void GameManager::onFrame() {
  const bool richer = input().keyPressed("PageUp");
  if (!richer && !input().keyPressed("PageDown")) return;
  if (richer) GameConstants::ChristmasCoins += 1000;
  GameConstants::Coins += richer ? 100000 : -10000;
}

void GameManager::ShowOptionButtons(const std::array<std::string, 3>& images, const std::array<Vec2, 3>& positions) {
  currentOptions = images;
  positionOptions = positions;
  for (int option = 0; option < countOf(images); ++option)
    screen().optionButtons[option]->picture = ImagesLibrary::GetThumbnailByName(images[option]);
}

bool GameManager::CanPayForAPiece() const {
  // Before the first frame has gathered the pieces there is nothing to judge by, and the answer is
  // yes.
  if (allObjects.empty()) return true;
  // The first object counts even when it is not marked eligible. A price equal to the coins held
  // can be paid.
  return std::ranges::any_of(allObjects, [](const auto& object) {
    return !object->Unlocked() && (object->Eligible() || object->isFirstObject) &&
           object->costToUnlock <= GameConstants::Coins;
  });
}

void GameManager::CheckOffersLater() {
  after(1, [this] { CheckIfNoPurchaseButton(); });
}

void GameManager::CheckIfNoPurchaseButton() {
  // With too few pieces bought for the rule below, those that follow them are all that the room can offer, and a
  // damaged save may have lost that they are eligible.
  if (totalUnlockedObjects < kOffersWanted) {
    // Pieces unlocked by default are passed over, since they were not bought.
    for (const auto& object : allObjects)
      if (object->Unlocked() && !object->isUnlockedByDefault) object->RestoreDependentsEligibility();
    return;
  }
  if (SpecialDealsUI::instance || !screen().dailyLoginDone) return;
  // All of these have put the unlock buttons away, so that their absence would tell nothing. The first two end by
  // running this rule.
  if (editDesign().isEditing || screen().Photographing()) return;
  // These are closed in the course of play, so the check comes back every second until all of them
  // are gone.
  if (screen().furnitureRewardUI->activeSelf() || screen().optionsPanel->activeSelf() || welcomeBackShowing())
    return CheckOffersLater();
  // A single button left is still an offer, so more pieces are opened only when there is none.
  if (!unlockButtons().empty()) return;

  int offers = 0;
  for (const auto& object : allObjects) {
    if (offers == kOffersWanted) break;
    if (object->Unlocked()) continue;
    object->isEligibleToUnlock = 1;
    object->ShowOutLine();
    // A piece counts only if its unlock button is showing by now. One that gets no button does not
    // use up a place, and the loop goes on to the next locked piece until three show or the pieces
    // run out.
    offers += object->unlockButton && object->unlockButton->activeSelf();
  }
}

}  // namespace tessara
