#include "rooms/hud/ui_story_hud_handler.h"

#include "analytics/analytics_handler.h"
#include "core/adapters/input_guards.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/reward_tables/furniture_reward_ui.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/blueprints.h"
#include "rooms/screen/ui_manager.h"
#include "rooms/screen/ui_story_selection_handler.h"
#include "rooms/tutorial/ui_tutorial_handler.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/free_gems/ui_offerwall.h"
#include "shop/special_deals/special_deals.h"
#include "word/lives/energy_manager.h"

namespace tessara {
namespace {

constexpr float kMarkerSpeed = 17;  // world units a second

bool newInstall() { return analytics()._version_2_7_1; }
bool roomRewardPending() { return GameManager::instance && GameManager::instance->RewardPending(); }

// The onboarding's own road passes through furnished rooms: a new install decorates its first room at the unlock step
// until that room is finished, and the first story's room is furnished from its first piece to Play.
bool onboardingFurnishes(const GameManager& room) {
  const int step = GameConstants::TutorialStep;
  if (newInstall() && room.storyNumber == 2) return step == UITutorialHandler::kFirstFurniture && room.Rewarded != 1;
  return room.storyNumber == 1 && step >= UITutorialHandler::kFirstFurniture && step <= UITutorialHandler::kPlay;
}
std::string progressLabel(int unlocked, int total) { return fmt::format("{}/{}", unlocked, total); }

}  // namespace

void UIStoryHUDHandler::OnInitialise(UIStoryCanvasHandler& canvas) {
  storyCanvasHandler = canvas;
  treasureButtonStartPosition = piggyBankRectElement->position;
  treasureButtonTimerStartPosition = treasureButtonStartPosition + Vec2{0, 50};
  startPositionPiggyText = piggyTextRectElement->position;
  startPositionPiggy = piggyRectElement->position;
  ShowPlayPointer(false);
  ShowBlueprintPointer(false);
  setActive(false);
  if (GameConstants::NextPiggyBankStartLevel >= 100) GameConstants::PiggyBankTutorialSeen = true;
  if (viewport().aspect() < 1.4f) piggyBankTutorialPanel->setScale(1.35f);

  const auto& room = GameManager::instance;
  if (!room) return;
  if (room->blueprint) UIManager::instance->BlueprintObject->SetBlueprintSprite(room->blueprint->GetBlueprintSprite());
  if (!newInstall()) return;
  ShowProgress(true);
  progressSlider->maxValue = room->totalNumOfObjectsToBeUnlocked;
  progressSlider->setValue(room->totalUnlockedObjects);
  progressText->setText(progressLabel(room->totalUnlockedObjects, room->totalNumOfObjectsToBeUnlocked));
  if (auto& timed = TimerBaseRewardHandler::Instance) timed->AddNewButton(*yourRewardButtonHUDRectPos);
}

void UIStoryHUDHandler::onDestroy() {
  if (auto& timed = TimerBaseRewardHandler::Instance; timed && yourRewardButtonHUDRectPos)
    timed->RemoveButton(*yourRewardButtonHUDRectPos);
}

void UIStoryHUDHandler::OnEnterAnimation() {
  noTouchOverlay->setActive(false);
  tutorialComplete = GameConstants::TutorialComplete;
  if (!GameConstants::TutorialBluePrintComplete) dealButtonRectElement->setActive(false);
  if (GameConstants::FurnitureRewardUnclaimed != -1 && !roomRewardPending()) return ShowUnclaimedFurnitureReward();

  // Any trace of a level played counts. So does a finished tutorial, or a piece bought where the tutorial's road has
  // none, after which it has nothing left to lead to but Play: a damaged save may have lost the flag and the level at
  // once. On that road the tutorial's own set shows Play, at its Play step only.
  const GameManager* room = GameManager::instance.get();
  const bool strayPiece = room && room->totalUnlockedObjects > 0 && !onboardingFurnishes(*room);
  const bool played = GameConstants::TutorialPlayMatch3Complete || GameConstants::NormalLevel > 1 ||
                      GameConstants::TutorialStep >= UITutorialHandler::kLevelWon || GameConstants::TutorialComplete ||
                      strayPiece;
  const bool guided = played && GameConstants::TutorialBluePrintComplete;
  ShowMainElements(guided);
  settingRectTransform->setActive(guided);
  ShowPlayPointer(false);
  ShowBlueprintPointer(!guided);
  if (!played) ShowTutorialSet();
  if (guided) invoke("CheckQuests", 0.5, [this] { CheckQuests(); });
  OnClickArrowDownState();
  setActive(true);
  SetUpPiggyBank();
}

void UIStoryHUDHandler::OnExitAnimation() {
  offerwallPrompt.stop();
  OnClickArrowDownState();
  setActive(false);
}

void UIStoryHUDHandler::ShowUnclaimedFurnitureReward() {
  setActive(false);
  UIManager& screen = *UIManager::instance;
  screen.ShowFurnitureReward(true);
  screen.furnitureRewardUI->ShowReward(static_cast<ERewardType>(GameConstants::FurnitureRewardUnclaimed.get()),
                                       GameConstants::FurnitureRewardUnclaimedValue);
  screen.furnitureRewardUI->SetGiftPositonToTheFurnitureButtonPosition(node());
}

void UIStoryHUDHandler::ShowMainElements(bool show) {
  for (const auto& each : {yourRewardButtonHUDRectPos, editDesignButtonRectElement, homeButtonRectElement,
                           arrowRectTransform, containerRectElement, gemsContainerRectElement, match3Button})
    each->setActive(show);
  ShowProgress(show);
}

void UIStoryHUDHandler::ShowProgress(bool show) {
  if (newInstall()) progressSlider->setActive(show);
}

void UIStoryHUDHandler::ShowPlayPointer(bool show) {
  tutorialArrowRectTransform->setActive(show);
  tutorialArrowGameStartBgRectTransform->setActive(show);
}

void UIStoryHUDHandler::ShowBlueprintPointer(bool show) {
  tutorialBluePrintArrowRectTransform->setActive(show);
  tutorialBlackPanelRectTransform->setActive(show);
  bluePrintButton->setActive(show);
}

void UIStoryHUDHandler::ShowTutorialSet() {
  // The host has nothing more to say and waits for Play, which a panel that covered the HUD must give back.
  if (GameConstants::TutorialStep >= UITutorialHandler::kPlay) return ShowPlayOnlySet();
  const bool inStory2 = GameManager::instance && GameManager::instance->storyNumber == 2;
  if (inStory2 || GameConstants::TutorialStep > 1) ShowBlueprintPointer(false);
  if (!inStory2 || !newInstall()) return;
  // A new install decorates its first room without Play, on coins that pay for all of it; with fewer, Play earns more.
  if (!GameManager::instance->CanPayForAPiece()) return ShowPlayOnlySet();
  ShowProgress(true);
  containerRectElement->setActive(true);
}

void UIStoryHUDHandler::ShowPlayOnlySet() {
  ShowMainElements(false);
  ShowBlueprintPointer(false);
  ShowPlayPointer(true);
  match3Button->setActive(true);
}

void UIStoryHUDHandler::TutorialStep3() {
  ShowPlayOnlySet();
  arrowRectTransform->setActive(true);
  OnClickArrowDownState();
  setActive(false);
}

void UIStoryHUDHandler::TutorialStep4() {
  ShowProgress(true);
  if (newInstall()) setActive(true);
}

void UIStoryHUDHandler::TutorialStep5() {
  ShowPlayOnlySet();
  setActive(true);
  OnClickArrowDownState();
}

void UIStoryHUDHandler::TutorialStep6() {
  ShowProgress(false);
  if (newInstall()) setActive(false);
}

void UIStoryHUDHandler::OnEnable() {
  noTouchOverlay->setActive(false);
  if (roomRewardPending()) return;
  if (dailyBonusElement && GameConstants::Level > GameConstants::ABDailyLoginStartLevel) {
    dailyBonusElement->setActive(true);
  } else {
    UIManager::instance->dailyLoginDone = true;
    if (auto& deals = SpecialDeals::instance) deals->ProcessDeals();
  }
  restart(offerwallPrompt, OfferwallPrompt());
}

Routine UIStoryHUDHandler::OfferwallPrompt() {
  co_await until([] { return !DontDestroy::Loading(); });
  co_await until([] { return !QuestManager::instance || !QuestManager::instance->NotificationActive; });
  co_await seconds(1);
  // Neither prompt comes together with the quests' announcement, which may have been asked for in this frame and
  // loads at its end, nor with the live-event screen, which opens over the room after an event level with its gift.
  do co_await nextFrame();
  while (scenes().isLoaded("QuestUnlocked") || scenes().isLoaded("EventsUI"));
  const bool dealComing = SpecialDeals::instance && SpecialDeals::instance->DealPanelWillShowUp;
  if (!UIManager::instance->dailyLoginDone || dealComing) co_return;

  const auto& offerwall = storyCanvasHandler->offerwall;
  if (offerwall && MobileAdHandler::OfferwallGemCount > 0) {
    offerwall->OnEnterAnimation();
  } else if (treasureChestActive && !GameConstants::PiggyBankTutorialSeen && !(offerwall && offerwall->activeSelf())) {
    piggyBankTutorial->setActive(true);
    GameConstants::PiggyBankTutorialSeen = true;
    analytics().LogFirebaseEvent_Impression("piggy.tutorial.panel", true, true);
  }
}

void UIStoryHUDHandler::CheckQuests() {
  const UIManager& screen = *UIManager::instance;
  if (storyCanvasHandler->storySelectionHandler->panelActive || screen.furnitureRewardUI->activeSelf() ||
      screen.roomCompletePanel->activeSelf() || (dailyBonusElement && !screen.dailyLoginDone))
    return;
  if (auto& quests = QuestManager::instance) quests->CheckIfAnyQuestIsCompleted();
}

void UIStoryHUDHandler::onFrame() {
  UpdatePiggyTimer();
  if (auto& lives = EnergyManager::Instance) {
    infiniteLifeIconRectTransform->setActive(lives->InfiniteLifeActive());
    lifeTextRectTransform->setActive(!lives->InfiniteLifeActive());
  }
  if (input().backPressed() && BackKeyAllowed() && takeBackKey()) OnBackKey();
}

float UIStoryHUDHandler::StartTweenWithSpeed(const Node& unlockButton) {
  const int unlocked = GameManager::instance->totalUnlockedObjects;
  const int total = GameManager::instance->totalNumOfObjectsToBeUnlocked;
  const Vec2 from = unlockButton.worldPosition(), to = progressText->node().worldPosition();
  const float duration = distance(from, to) / kMarkerSpeed;
  Node& marker = storyCanvasHandler->node().instantiate("Marker", markerTemplate);
  marker.setScale(0.5f);
  marker.setWorldPosition(from);
  tween::moveWorld(marker, to, duration).onComplete(this, [this, &marker, unlocked, total] {
    Slider& bar = *progressSlider;
    tween::kill(bar);
    tween::value(&bar, bar.value(), unlocked, 0.3f, [&bar](float value) { bar.setValue(value); });
    progressText->setText(progressLabel(unlocked, total));
    marker.destroy();
  });
  return unlocked == total ? duration + 0.6f : 0;
}

}  // namespace tessara
