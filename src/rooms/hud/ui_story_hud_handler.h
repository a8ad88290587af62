#pragma once

#include <memory>

#include "engine/base/date_time.h"
#include "engine/fwd.h"
#include "engine/scene/tween.h"

namespace tessara {

class UIManager;
class UIStoryCanvasHandler;

// The buttons and counters over every room. Each time it comes into view it starts the day's bonus, the deals and the
// prompts; other panels hide it while they are open.
class UIStoryHUDHandler : public Component {
 public:
  // Showing and hiding (ui_story_hud_handler.cpp).
  void OnInitialise(UIStoryCanvasHandler& canvas);
  void OnEnterAnimation();
  void OnExitAnimation();
  void ToggleMainUI(bool show) { setActive(show); }
  // What coming into view starts: the daily bonus or the deals, and then the prompts.
  void OnEnable();
  void TutorialStep3();
  void TutorialStep4();
  void TutorialStep5();
  void TutorialStep6();
  // Flies a star from a bought piece's button to the progress bar. Gives the seconds to wait before going on.
  float StartTweenWithSpeed(const Node& unlockButton);

  // The buttons (ui_story_hud_buttons.cpp).
  void OnClickHomeButton();
  void OnClickHomeButtonEscape() {}
  void OnClickSettingsButton();
  void OnClickPlayButton();
  void OnClickLeaderBoardButton();
  void OnClickCloseButton() { OnExitAnimation(); }
  void OnClickBluePrintButton(bool show);
  void OnClickEditDesign();
  void OnClickExitDesignEdit() {}
  void OnClickArrowButton();
  void OnClickArrowDownState();
  void OnClickArrowUPState();
  void NoOnExitRoom();

  // The piggy bank's button (ui_story_hud_piggy.cpp).
  void ShowHidePiggyBank();
  void TogglePiggyBankButton(bool show) { piggyBankButton->setActive(show); }
  bool PiggyPanelActive() const;
  void OnClickPiggyButton();
  void OnClickPiggyTutorialCloseButton();
  static std::string PiggyTimeText(TimeSpan remaining);
  // How the button's counter writes its number: a word at the top.
  void ShowPiggyGems(int gems);

  Ref<Node> arrowRectTransform, leaderboardRectTransform, screenshotRectTransform, settingRectTransform;
  Ref<Node> homeButtonRectElement, editDesignButtonRectElement, bluePrintButton, match3Button;
  Ref<Node> containerRectElement, gemsContainerRectElement, dealButtonRectElement, yourRewardButtonHUDRectPos;
  Ref<Node> dailyBonusElement;
  Ref<Slider> progressSlider;
  Ref<Text> progressText;
  Ref<Node> lifeTextRectTransform, infiniteLifeIconRectTransform;
  Ref<Node> piggyBankButton, piggyTextRectElement, piggyRectElement, unfillPiggyBankButton, fullPiggyBankButton;
  Ref<Node> piggyBankRectElement, piggyBankTimerContainer, piggyBankTutorial, piggyBankTutorialPanel;
  Ref<Text> piggyBankGemsText, piggyBankTimerText;
  Ref<Image> piggyIconEmptyImage, piggyIconImage;
  Ref<Node> exitRoomPopUp, noTouchOverlay;
  Ref<Node> tutorialArrowRectTransform, tutorialArrowGameStartBgRectTransform;
  Ref<Node> tutorialBlackPanelRectTransform, tutorialBluePrintArrowRectTransform;
  Builder markerTemplate;

 private:
  void onEnable() override { OnEnable(); }
  void onFrame() override;
  void onDestroy() override;

  void ShowMainElements(bool show);
  void ShowPlayPointer(bool show);
  void ShowBlueprintPointer(bool show);
  void ShowProgress(bool show);
  void ShowTutorialSet();
  void ShowPlayOnlySet();
  void ShowUnclaimedFurnitureReward();
  Routine OfferwallPrompt();
  void CheckQuests();

  bool BackKeyAllowed() const;
  void OnBackKey();

  void SetUpPiggyBank();
  void UpdatePiggyTimer();
  Routine CountUpPiggy(std::shared_ptr<void> rising);
  Routine ShakePiggy();

  Ref<UIStoryCanvasHandler> storyCanvasHandler;
  bool toggleArrow = true;
  bool tutorialComplete = false;
  bool treasureChestActive = false, treasureTimerActive = false;
  DateTime treasureEndTime;
  Vec2 startPositionPiggyText, startPositionPiggy, treasureButtonStartPosition, treasureButtonTimerStartPosition;
  RoutineHandle piggyCountUp, piggyShake, offerwallPrompt;
  Tween sequence;
};

// Builds the HUD, hidden, with the daily-bonus element and the quest button. It binds the buttons that belong to
// `screen` (Play, shop, deals, quests, screenshot) and sets the fields of `screen` that lie on the HUD: mainHUD,
// mainPanel, playButton, levelText, the counters, the lives bar, and the deal and quest buttons.
UIStoryHUDHandler& buildStoryHUD(Node& parent, UIManager& screen);

}  // namespace tessara
