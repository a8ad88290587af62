// From a room's last purchase to the story list: the host's thanks, before and after, and the reward.
#include "analytics/analytics_handler.h"
#include "analytics/events_helper.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/state/game_constants.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/room_complete/ui_reward_handler.h"
#include "rooms/room/open_room.h"
#include "rooms/tutorial/ui_text_type_writer.h"
#include "shop/ads/mobile_ad_handler.h"

namespace tessara {
using namespace open_room;
namespace {

// The end of a room runs on flags and on firstTime. UpdateObjectsLeftToUnlock raises LevelComplete
// and RewardAvailable when the last piece is in, and a pending reward opens
// ShowRoomCompletedPopUp. ShowRewardScreen then starts ShowFinalRewards twice over: the first pass
// plays the celebration and clears firstTime, the second shows the reward. ClaimReward pays,
// lowers the flags and leaves by a timer, through the rating scene or straight to the menu.
bool newInstall() { return analytics()._version_2_7_1; }
// Story 2 is the first room a new install plays, as numberAsPlayed shows, so onboarding steps are
// logged there and nowhere else.
bool inOnboardingRoom() { return newInstall() && room().storyNumber == 2; }

void logOnboardingStep(int step) {
  if (inOnboardingRoom()) analytics().LogFirebaseSubEvent_TutorialSubEvent(step);
}

void requestVideo() {
  if (auto& ads = MobileAdHandler::instance) ads->RequestRewardedVideo();
}

// A new install plays the first two stories the other way round.
int numberAsPlayed(int story) { return newInstall() && story <= 2 ? 3 - story : story; }

// The story number is part of the key, so each room keeps its own mark: in story 3,
// "rewardclaimroom" becomes "rewardclaimroom3".
StoredNumber storyMark(const char* prefix) { return StoredNumber(prefix + std::to_string(room().storyNumber)); }

}  // namespace

void UIManager::SetUpCompletion() {
  if (GameConstants::isIpad())
    for (const auto& character : {levelEndCharacterImage, levelEndCharacter2Image}) {
      character->node().position.y += 100;
      character->node().setScale(1.5f);
    }
  // Comes before the RewardPending check at the end, because it can raise the completion flags.
  UpdateObjectsLeftToUnlock(room().totalUnlockedObjects);
  levelEndStoryText->setTerm(room().levelEndStory);
  levelEndRewardStoryText->setTerm(room().levelEndRewardStory);
  // The translated header carries a "1" as its placeholder. On a new install story 2 gives 3 - 2 =
  // 1 and story 1 gives 2; story 3 and later keep their own number.
  roomCompleteHeaderText->setText(
      replaceAll(DontDestroy::Translate("roomComplete"), "1", std::to_string(numberAsPlayed(room().storyNumber))));
  if (GameConstants::WatchedAdOnLevelEnd == 1) totalGemsReceivedText->setText("40");
  if (room().RewardPending()) ShowRoomCompletedPopUp();
}

void UIManager::UpdateObjectsLeftToUnlock(int num) {
  GameManager& manager = room();
  const int total = manager.totalNumOfObjectsToBeUnlocked;
  // A complete room shows a full count whatever num says: with 12 pieces and num 7 it reads
  // "7/12", but "12/12" once LevelComplete is 1.
  objectsRemainingToUnlock->setText(fmt::format("{}/{}", manager.LevelComplete == 1 ? total : num, total));
  if (num == total) {
    requestVideo();
    // RewardAvailable goes up only while both other flags are down, so coming back to a finished
    // or paid room does not offer the reward again.
    if (manager.LevelComplete != 1 && manager.Rewarded != 1) {
      manager.LevelComplete = 1;
      manager.RewardAvailable = 1;
    }
    // A room is rewarded only once complete; a damaged save may have lost the one flag and kept the other.
    if (manager.LevelComplete != 1) manager.LevelComplete = 1;
  }
  // Stands outside the count check, so a paid room marks its story complete even if num falls
  // short of the total.
  if (manager.Rewarded == 1) GameConstants::SetStoryToComplete();
}

void UIManager::LogCompletionImpression(const char* panel) {
  analytics().LogFirebaseEvent_Impression("completed.panel", false);
  analytics().LogFirebaseEvent_Impression(panel);
}

void UIManager::ShowRoomCompletedPopUp() {
  missingStoryPanel->setActive(true);
  roomCompleteAnimationActive = false;
  // The panel opens at least twice in a room's ending, before and after the celebration; the mark
  // lets the completion be logged once.
  if (storyMark("roomCompleteLogged").markOnce())
    EventsHelper::LogEvent(fmt::format("room{}_complete", room().storyNumber));
  picker().node().setScale(0);
  mainHUD->setScale(0);
  if (!firstTime) {
    levelEndStoryText->setTerm(room().StoryGiftKey);
    levelEndRewardStoryText->setActive(false);  // it would say the same again
  } else if (std::exchange(onceperroom, false)) {
    // The exchange lowers onceperroom as it reads it. SetUpCompletion, SelectDelayed and HideStory
    // can all open this panel, and only the first opening counts as an impression.
    LogCompletionImpression("pre.dialogue.panel");
  }
  someCharacterNameText->setTerm(room().characterNameStoryKey);
  levelEndCharacterImage->picture = room().characterHappyFace;
  levelEndCharacter2Image->picture = room().character2HappyFace;
  // A room with one character has no second happy face, and its image is put away rather than
  // shown blank.
  levelEndCharacter2Image->setActive(!room().character2HappyFace.empty());
  hud().OnExitAnimation();
  roomCompletePanel->setActive(true);
}

void UIManager::ShowRewardScreen() {
  requestVideo();
  PlayButtonSound();
  continueButton->setInteractable(false);
  continueButton->setActive(false);
  // A new install gets the continue button straight back, with claim and double put away, so
  // continuing is the one way on.
  if (newInstall()) {
    EnableRewardContinueButton();
    claimButton->setActive(false);
    doubleRewardButton->setActive(false);
  }
  missingStoryPanel->setActive(false);
  room().newRoom->setEnabled(true);
  start(ShowFinalRewards());
}

void UIManager::EnableRewardContinueButton() {
  continueButton->setActive(true);
  continueButton->setInteractable(true);
}

Routine UIManager::ShowFinalRewards() {
  // Steps 26 and 27 are the two passes through this routine, and ClaimReward logs 28 after them.
  logOnboardingStep(firstTime ? 26 : 27);
  analytics().LogFirebaseEvent_ButtonTap("taptocontinue");
  LogCompletionImpression(firstTime ? "before.after.animation.panel" : "reward.panel");
  if (!firstTime) {
    rewardPanel->setActive(true);
    finalRewardScreen->setActive(true);
    hud().OnEnterAnimation();
    panels().rewardHandler->OnInitialise();
    co_return;
  }
  co_await seconds(1);
  // Without the hub there are no particles, but the sound, the wait and the second thanks still
  // follow.
  if (const auto& hub = DontDestroy::instance)
    room().newRoom->node().parent()->instantiate("Celebration", hub->beforeAfterParticles);
  AudioManager::PlayOneShot(Sound::RoomComplete);
  co_await seconds(7);
  // Must be cleared before the panel is opened again, since ShowRoomCompletedPopUp chooses its
  // text by it. Left true, the first thanks would come back and the next pass would replay the
  // celebration instead of showing the reward.
  firstTime = false;
  ShowRoomCompletedPopUp();
  LogCompletionImpression("post.dialogue.panel");
}

void UIManager::FinishFinalStoryAndShowRewards() {
  if (GameConstants::Language != "Arabic") finalStoryText->SkipTyping();
  finalRewardScreen->setActive(true);
}

// Nothing is doubled here. ClaimReward does that, and only if it finds WatchedAdOnLevelEnd at 1.
void UIManager::DoubleReward() {
  analytics().LogFirebaseEvent_ButtonTap("watch.ads");
  WatchAd();
}

void UIManager::ClaimReward() {
  GameManager& manager = room();
  // A room pays once. Its panel, opened again over a paid room by the testers' Complete Room, only leads on.
  if (manager.Rewarded == 1) return LeaveAfterReward();
  analytics().LogFirebaseEvent_ButtonTap("claim");
  logOnboardingStep(28);
  QuestManager::AddProgressForTask(QuestManager::AllQuests::COMPLETE_ROOM, 1);
  manager.LevelComplete = 1;
  // Raised before the reward handler is called, so a second claim takes the early return above and
  // cannot pay or double again.
  manager.Rewarded = 1;
  noAdsAvailablePanel->setActive(false);
  GameConstants::SetStoryToComplete();
  AudioManager::PlayOneShot(Sound::DailyBonusClickBox);
  EventsHelper::LogEvent(fmt::format("claim{}", manager.storyNumber));

  // Read now because the flag goes back to 0 further down, ready for the next room.
  const bool doubled = GameConstants::WatchedAdOnLevelEnd == 1;
  storyMark(doubled ? "2x_rewardclaimroom" : "rewardclaimroom") = 1;
  // Changes the room's own amount, so it has to come before the handler's claim: with the ad
  // watched, a rewardAmount of 20 becomes 40.
  if (doubled) manager.rewardAmount *= 2;
  panels().rewardHandler->OnClickClaimButton();
  if (!newInstall()) {
    hud().setActive(true);
    hud().node().setScale(1);
  }

  GameConstants::NormalRoomCompleted = true;
  GameConstants::WatchedAdOnLevelEnd = 0;
  manager.RewardAvailable = 0;
  // Only sets a timer, so the event on the next line is still logged before the room is left.
  LeaveAfterReward();
  analytics().LogFirebaseEvent_RoomComplete();
}

void UIManager::LeaveAfterReward() {
  claimButton->setInteractable(false);
  continueButton->setInteractable(false);
  doubleRewardButton->setActive(false);
  // The delay is 2.5 seconds, and a timer already running is left alone, so repeated taps cannot
  // leave the room twice.
  if (!isInvoking("ContinueOnReward")) invoke("ContinueOnReward", 2.5, [this] { ContinueOnReward(); });
}

void UIManager::ContinueOnReward() {
  // A player who has rated, or is still in the onboarding room, goes straight to the menu. For
  // others the rating scene is laid over the room and the menu is not loaded from here.
  if (GameConstants::GameRated || inOnboardingRoom()) return GoToLevelSelectAfterCompletion();
  roomCompletePanel->setActive(false);
  hud().OnExitAnimation();
  scenes().loadAdditive("RateApp");
}

void UIManager::GoToLevelSelectAfterCompletion() {
  // Set before the load, so that the menu finds which screen to open on.
  GameConstants::loadScreen = EScreenType::Story;
  DontDestroy::instance->LoadingHandler2->LoadScene("Menu");
}

}  // namespace tessara
