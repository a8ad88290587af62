// The room screen's life, its keys, and the ways from it to other screens.
#include "rooms/screen/ui_manager.h"

#include "analytics/analytics_handler.h"
#include "cloud/leaderboard/leaderboard_manager.h"
#include "core/audio/audio_manager.h"
#include "core/developer/cheats.h"
#include "core/effects/ui_tweens.h"
#include "core/hub/loading_overlays.h"
#include "core/legacy/settingss.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_button.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/room/open_room.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/daily_deals/daily_rewards_manager.h"
#include "shop/special_deals/special_deals.h"
#include "shop/special_deals/special_deals_ui.h"
#include "shop/store/store_screen.h"

namespace tessara {
using namespace open_room;
namespace {

// The full allowance; ShowWatchAdPanel subtracts the stored count of used videos from it.
constexpr int kVideosADay = 3;

// Shows an overlay scene that is still loaded, or loads it, once however often it is asked for.
template <class Screen>
void openOverlay(const char* scene) {
  // The instance is null until the overlay has loaded. After that its canvas is looked up among
  // the parents, since the screen's component need not sit on the canvas's own node.
  if (!Screen::instance) {
    if (!scenes().isLoading(scene)) scenes().loadAdditive(scene);
  } else if (Canvas* canvas = Screen::instance->node().template getInParents<Canvas>()) {
    canvas->setEnabled(true);
  }
}

}  // namespace

void UIManager::onCreate() {
  GameConstants::OriginalLevel = GameConstants::Level;
  instance = this;
  GameConstants::WordGameActive = false;
  // The panel is tested as well as the cheats, since the field is set only where the developer
  // panel has been built.
  if (const auto& cheats = Cheats::instance; cheats && cheatsPanel) {
    cheatsPanel->setActive(cheats->isCheatsOn);
    ShiftChallengeLevel(0);
  }
  // Without a QuestManager quests do not count as off, and the level alone decides whether the
  // button shows.
  const bool questsOff = QuestManager::instance && QuestManager::instance->disableQuests;
  if (!questsOff && GameConstants::Level >= GameConstants::levelToStartQuests) questsButton->setActive(true);
  analytics().SetGamePanelType(EGamePanelType::room);
  analytics().LogFirebaseEvent_Impression("panel");
}

void UIManager::onFirstFrame() {
  const auto& deals = DailyRewardsManager::instance;
  if (deals && deals->newDealsAvailable && GameConstants::TutorialComplete) newDealNotification->setActive(true);
  // The overlay is looked up when the second is over, not now, because it may have gone by then.
  invoke("DestroyLoading", 1, [] {
    if (Loading::instance) Loading::instance->node().destroy();
  });
  SetUpCounters();
  SetUpCompletion();
  ShowQuestNotification();
  // The counter goes back to 0 once it has passed 3, so a value of 4 is reset while 3 is left
  // alone. Before the tutorial is complete it keeps its value.
  if (GameConstants::TutorialComplete && GameConstants::GameLaunchCounterForRate > kLaunchToAskForRating)
    GameConstants::GameLaunchCounterForRate = 0;
  analytics().LogFirebaseEvent_RoomVisited();
}

void UIManager::onFrame() {
  ReadKeys();
  if (input().released()) after(0.02, [this] { HideAllButtons(); });
  if (const auto& deals = SpecialDeals::instance) UpdateDealsTimer(deals->status);
  UpdateLives();
}

// Handles Space and the back key. One press of back closes one thing only, tried in the order
// photograph, blueprint, edit-design mode, and none of them before the edit-design tutorial is
// complete.
void UIManager::ReadKeys() {
  if (input().keyPressed("Space")) storyPanel->activeSelf() ? HideStory() : ConfirmApplyOption();
  if (!input().backPressed() || !GameConstants::EditDesignTutorialComplete) return;
  // Acted on later, so that the panel which comes back does not take the same press for its own.
  if (Photographing()) {
    after(0, [this] { CancelScreenshot(); });
  } else if (blueprintPanel->activeSelf()) {
    PlayPageRollSound();
    ShowHideBlueprints(false);
  } else if (editDesign().activeSelf()) {
    PlayButtonSound();
    after(0, [] { editDesign().OnClickExitEditDesign(); });
  }
}

void UIManager::LoadStore() {
  if (isShowingTutorial) return;
  analytics().LogFirebaseEvent_ButtonTap("store");
  PlayButtonSound();
  openOverlay<StoreScreen>("Store");
}

void UIManager::OpenSettings() {
  if (isShowingTutorial) return;
  PlayButtonSound();
  openOverlay<Settingss>("Settings");
}

void UIManager::ShowDeals() {
  if (isShowingTutorial) return;
  openOverlay<SpecialDealsUI>("SpecialDeal");
  newDealNotification->setActive(false);
}

// Toggles the developer's strip. Where no strip was built, settingsPopout is null and nothing
// happens.
void UIManager::SettingsPopInOut() {
  if (isShowingTutorial || !settingsPopout) return;
  // If the strip is reopened within 0.3 seconds of closing, the pending call would switch the
  // animator off in the middle of the opening clip.
  cancelInvoke("DisableSettings");
  isSettingsPoped = !isSettingsPoped;
  settingsPopCloseButton->setActive(isSettingsPoped);
  settingsPopout->setEnabled(true);
  settingsPopout->play(isSettingsPoped ? "SettingsPopout" : "SettingsPopin");
  // The delay outlasts the closing clip of 0.2 seconds. After opening, the animator stays enabled.
  if (!isSettingsPoped) invoke("DisableSettings", 0.3, [this] { settingsPopout->setEnabled(false); });
}

void UIManager::BackToLevelSelect() {
  if (isShowingTutorial) return;
  PlayButtonSound();
  scenes().load("Intro");
}

void UIManager::ShowLeaderboard() { LeaderboardManager::ShowLeaderboard(); }

void UIManager::ShowHideQuests(bool show) {
  if (!show) return scenes().unload("Quests");
  hud().OnClickArrowDownState();
  questsNotification->setActive(false);
  // The quests open only with a time received from the internet. Otherwise the player gets the
  // offline popup, whose opening logs an impression of its own.
  if (QuestManager::instance && QuestManager::instance->receivedTimeFromInternet) {
    PlayButtonSound();
    DisableTouch(0.8f);
    scenes().loadAdditive("Quests");
  } else {
    analytics().LogFirebaseEvent_Impression("quest.panel", false);
    ShowHideNoInternet(true);
  }
}

// Shows the badge for a new quest and clears the mark in either case, so that one quest is
// announced once.
void UIManager::ShowQuestNotification() {
  const auto& quests = QuestManager::instance;
  if (!quests) return;
  if (quests->newQuestAvailable == 1) questsNotification->setActive(true);
  quests->newQuestAvailable = 0;
}

void UIManager::GoToTask() {
  questArrow->setActive(true);
  after(2, [this] { questArrow->setActive(false); });
}

void UIManager::CollectStar() {
  after(0.3, [this] { questsButton->require<UITweenScaleOut>().OnInteraction(); });
}

void UIManager::DelayedCheckQuests() {
  after(1.2, [] {
    if (auto& quests = QuestManager::instance) quests->CheckIfAnyQuestIsCompleted();
  });
}

// Serves both the opening and the OK button of the popup. Only closing logs a tap, and the
// impression then goes back to "panel", the room screen.
void UIManager::ShowHideNoInternet(bool show) {
  PlayButtonSound();
  noInternetEventsPopup->setActive(show);
  if (!show) analytics().LogFirebaseEvent_ButtonTap("okay");
  analytics().LogFirebaseEvent_Impression(show ? "no.network.panel" : "panel");
}

void UIManager::ShowHideNoInternetPanel(bool show) { noInternetPanel->setActive(show); }

// During the tutorial this does nothing, whether asked to open or to close.
void UIManager::ShowWatchAdPanel(bool show) {
  if (isShowingTutorial) return;
  PlayButtonSound();
  watchAdPanel->setActive(show);
  if (!show) return;
  // The stored number is treated as videos used, whatever its key says. With 1 used the text is "2
  // / 3" and the live button shows; with 3 used it is "0 / 3" and the grey one takes its place.
  const int used = KivoPlayerPrefs::GetInt("AdsRemainingToShow");
  watchAdPanelText->setText(fmt::format("{} / {}", kVideosADay - used, kVideosADay));
  watchAdPanelNormal->setActive(used < kVideosADay);
  watchAdPanelGary->setActive(used >= kVideosADay);
}

void UIManager::WatchAd() {
  if (auto& ads = MobileAdHandler::instance) ads->ShowRewardedVideo();
}

// Hides the video panel directly, not through ShowWatchAdPanel, so there is no button sound and no
// tutorial check. ShowGemsReceived does the same.
void UIManager::ShowNoAdsAvailable() {
  noAdsAvailablePanel->setActive(true);
  watchAdPanel->setActive(false);
}

void UIManager::ShowGemsReceived(int gems) {
  rewardedGemsValueText->setNumber(gems);
  gemsReceivedPanel->setActive(true);
  watchAdPanel->setActive(false);
}

void UIManager::UpdateDealsTimer(const std::string& text) { dealsTimerText->setText(text); }

void UIManager::PlayButtonSound() { AudioManager::PlayOneShot(Sound::BUTTON); }
void UIManager::PlayCrossSound() { AudioManager::PlayOneShot(Sound::CrossButton); }
void UIManager::PlayPageRollSound() { AudioManager::PlayOneShot(Sound::BluePrint); }

}  // namespace tessara
