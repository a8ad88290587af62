/*
 * Declares the one controller behind the room screen's buttons and panels. The scene's builders
 * create the nodes, store them in the public fields and bind the buttons to the public methods;
 * the methods then show, hide and fill those nodes. Other code reaches the controller through
 * instance, which onCreate sets. Each frame onFrame reads the keys and refreshes the deals timer
 * and the lives. Many nodes are used without a null check, so the builders must have set them
 * before the screen runs.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

// Declared by name only, as the class just holds references to them; a source file that uses their
// members needs their headers.
class Blueprints;
class FurnitureRewardUI;
class QuestButton;
class SceneObject;
class UIParticleHandler;
class UIStoryCanvasHandler;
class UITextTypeWriter;
class UnlockButton;

// The controller of the room screen. Each topic below has its own ui_manager_*.cpp.
class UIManager : public Component {
 public:
  // Set in onCreate, so it is null until the room screen has been created.
  static inline Ref<UIManager> instance;

  Ref<UIStoryCanvasHandler> storyCanvasHandler;
  Ref<UIParticleHandler> particleHandler;
  Ref<FurnitureRewardUI> furnitureRewardUI;

  // The heads-up layer's elements, which its builder sets.
  Ref<Node> mainHUD, mainPanel, playButton;
  Ref<Text> coinsBalanceText, gemsValueText, levelText, livesValue, livesTimer, dealsTimerText;
  Ref<Text> objectsRemainingToUnlock;
  Ref<Node> fullText, goldenLifeButton, dealsButton, newDealNotification, tutorialArrow;
  Ref<Image> originalLifeBar;
  Ref<Node> lifeBarShine;
  std::string x2LifeEvent, originalLife;
  std::vector<Ref<Node>> infoPopupButtons;
  Ref<Node> questsButton, questsNotification, questArrow;
  Ref<QuestButton> questButton;

  // editDesignPanelActive is cleared last of all by UIEditDesign::OnClickExitEditDesign, after the
  // HUD is back and the picker is closed.
  bool dailyLoginDone = false, questAnimationActive = false, editDesignPanelActive = false;
  bool buttonsAreEnabled = true, canClickEditButtons = true, allowBuyItem = true;

  // Furniture: the option picker, and the unlock buttons around it.
  std::array<Ref<Image>, 3> optionButtons;
  std::array<Ref<Node>, 3> bgButtonHighlights;
  Ref<Node> optionsPanel;
  bool hideCrossButton = false;  // a purchase is waiting for its option
  bool selectingNewObject = true, roomCompleteAnimationActive = false;
  std::string oldSelectedOption;

  void ShowSelectOptions();
  void HideSelectOptions();
  void HideAll();
  void SelectImageForCurrentObject(int option);
  void UpdateButtonHighlights(int option);
  void ConfirmApplyOption();
  void ConfirmApplyOptionWithouHide();
  void CancelApplyOption();
  void ShowHideOptionsPanel(bool show);
  void ShowFurnitureReward(bool show);
  void HideAllButtons();
  void ToggleRoomDetails(bool show);
  void PopInfo();

  // Guidance: the blueprint, the onboarding's hands, the story panel and short messages.
  Ref<Blueprints> BlueprintObject;
  // While this is active, the back key closes it through ShowHideBlueprints(false).
  Ref<Node> blueprintPanel;
  bool showingBlueprint = false;
  Ref<Animator> tutorialAnimator;  // of the bottom panel: its default state, and "HideBottomPanel"
  Ref<Node> tutorialHand1Object, tutorialHand2Object;
  // keepUnlockingPanel is the parent node of keepUnlockingText, and buildNotices sets the two
  // together. UIEditDesign has fields of the same names for its own message.
  Ref<Node> storyPanel, keepUnlockingPanel, noTouch;
  Ref<Text> storyText, keepUnlockingText;

  void ShowHideBlueprints(bool show);
  void PlayTutorialAnimation();
  void DisableTutorialAnimator();
  void ShowHidePlayButton(bool show);
  void PlayTutorialHand1Animation();
  void PlayTutorialHand2Animation();
  void DisableTutorialHand12Animation();
  void ShowMainPanel();
  void ShowStory();
  void HideStory();
  void ShowGenericMessage(const std::string& text);
  void DisableTouch(float duration);
  void DisableButtonsForTime(float duration);

  // Play: balances, lives and the start of a word level.
  Ref<Node> notEnoughCoinsPanel, notEnoughLivesPanel, lifeBoughtPanel, allLevelCompletePanel;
  Ref<Text> notEnoughMemoryPoints, playMoreForMemoryPoints, memoryPointsTip;
  // dynamicCostText is the label of the button that buys a life, which is built with a price of 0.
  Ref<Text> notEnoughLivesHeaderText, dynamicCostText;
  // The second node is the free skip button. It lies exactly over the one that costs a video, so
  // it must be hidden for that one to be reached.
  Ref<Node> askToPlayChallengeLevelObject, askToPlayChallengeLevelSkipFreeObject;
  Ref<Text> askToPlayChallengeLevelTitle;
  bool accepted2XLifeEvent = false;

  void ShowNotEnoughCoins(bool show);
  void UpdateLifeBar(bool accepted);
  void BuyLife();
  void StartGame();
  // Closes a panel that Play opened in place of a level, and gives the HUD back.
  void ClosePlayPanel(Node& panel);
  void OnClickContinueChallengeLevel();
  void OnClickSkipChallengeLevel();
  void OnClickSkipFreeChallengeLevel();
  void OnWatchAdSucessfulForSkipChallengeLevel();
  // The video failed, or was closed early.
  void OnWatchAdFailedForSkipChallengeLevel() { rewardActiveForSkipChallengeLevel = false; }

  // Screens: the ways to the shop, settings, deals and quests, and the notices.
  Ref<Animator> settingsPopout;
  // Shown only while the strip is out; SettingsPopInOut switches it together with the animation.
  Ref<Node> settingsPopCloseButton;
  // watchAdPanelNormal and watchAdPanelGary are two buttons in one place. ShowWatchAdPanel
  // activates the first while videos are left and the second when none are.
  Ref<Node> watchAdPanel, watchAdPanelNormal, watchAdPanelGary, gemsReceivedPanel;
  // watchAdPanelText shows the videos left out of the allowance, for example "2 / 3".
  // rewardedGemsValueText is the message line of the gems notice.
  Ref<Text> watchAdPanelText, rewardedGemsValueText;
  // Two offline notices with the same words: noInternetPanel is simply hidden by its OK button,
  // while noInternetEventsPopup closes through ShowHideNoInternet, which also logs.
  Ref<Node> noAdsAvailablePanel, noInternetPanel, noInternetEventsPopup;

  void LoadStore();
  void OpenSettings();
  void ShowDeals();
  // Flips between out and in at each call, so the buttons that open and close the strip share it.
  void SettingsPopInOut();
  void ShowWatchAdPanel(bool show);
  void WatchAd();
  void BackToLevelSelect();
  void ShowLeaderboard();
  void ShowHideQuests(bool show);
  void ShowQuestNotification();
  // Points the arrow at the quests for two seconds. A second call does not extend the first one's
  // time.
  void GoToTask();
  void CollectStar();
  // Waits 1.2 seconds, and looks for the QuestManager only then.
  void DelayedCheckQuests();
  // The popup with sound and logging. The similarly named method below only switches the plain
  // notice, silently.
  void ShowHideNoInternet(bool show);
  void ShowHideNoInternetPanel(bool show);
  void ShowNoAdsAvailable();
  void ShowGemsReceived(int gems);
  void UpdateDealsTimer(const std::string& text);
  void PlayButtonSound();
  void PlayCrossSound();
  void PlayPageRollSound();

  // Completion: the host's thanks, before and after, and the room's reward.
  Ref<Node> roomCompletePanel, missingStoryPanel, rewardPanel, finalRewardScreen;
  Ref<Text> levelEndStoryText, levelEndRewardStoryText, someCharacterNameText, roomCompleteHeaderText;
  Ref<Text> totalGemsReceivedText;
  Ref<Image> levelEndCharacterImage, levelEndCharacter2Image;
  Ref<Button> claimButton, continueButton, doubleRewardButton;
  Ref<UITextTypeWriter> finalStoryText;

  void UpdateObjectsLeftToUnlock(int num);
  void ShowRoomCompletedPopUp();
  void ShowRewardScreen();
  void EnableRewardContinueButton();
  void FinishFinalStoryAndShowRewards();
  void ClaimReward();
  void DoubleReward();
  void GoToLevelSelectAfterCompletion();

  // Screenshots.
  Ref<Node> screenshotButton, cancelScreenshotButton, screenshotPanel, saveSSButton, saveToGalleryButton;
  Ref<Node> screenshotSavedConfirmation, ssPermissionsPanel;
  Ref<Image> screenshotImage;

  // True both while the shot is being set up, when the cancel button shows, and while the result
  // panel is open. ReadKeys asks this first, so back cancels the photograph before it closes
  // anything else. Both nodes must be set.
  bool Photographing() const { return cancelScreenshotButton->activeSelf() || screenshotPanel->activeSelf(); }
  void Screenshot();
  void ClickScreenshot();
  void CancelScreenshot();
  void ShareScreenshot();
  void SaveToGallery();
  void ShowHideSSPermission(bool show);

  // The developer's panel.
  Ref<Node> cheatsPanel, eventsPanel;
  Ref<Text> challengeLevelText, eventLevelNumText;

  // The steppers pass -10, -1, 1 or 10 to these three. onCreate also calls ShiftChallengeLevel
  // with 0.
  void ShiftLevel(int by);
  void ShiftChallengeLevel(int by);
  void ChangeLevel(int by);
  void ShowHideEvents(bool show);
  void StartEventLevel();

 private:
  // Compared with "greater than", so the launch counter is reset from 4 on, not at 3.
  static constexpr int kLaunchToAskForRating = 3;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onPause(bool paused) override;
  void ReadKeys();

  float ReportPlacement(SceneObject& object);
  void ReturnToEditDesign();
  void RestoreLook();
  void SelectDelayed();
  void ShowHideAllUnlockButtons(bool show);

  void CanClickEdit();
  void ShowHand(Node* hand);

  void SetUpCounters();
  void UpdateLives();
  void UpdateNoLivesHeader();
  void PrepareLevelStart();
  bool RefuseLevelStart();
  void AskToPlayChallenge();
  bool LeaveForLevel();
  void LoadGame();

  void SetUpCompletion();
  void LogCompletionImpression(const char* panel);
  Routine ShowFinalRewards();
  void LeaveAfterReward();
  void ContinueOnReward();

  void HideForScreenshot();
  void RestoreAfterScreenshot();
  // A routine, like SaveAndShare below: it can wait over several frames, so the screen may have
  // changed between its steps.
  Routine takeScreenShot();
  Routine SaveAndShare();
  std::string RetriveImage_func();
  void HideScreenshotSaved();

  int confirmOptionNumber = 0;
  std::vector<Ref<UnlockButton>> allButtons;
  std::vector<Ref<Node>> hiddenForScreenshot;
  // isShowingTutorial blocks the store, settings, deals, the strip, the video panel and the way
  // back to level select. rewardActiveForSkipChallengeLevel is cleared when the video fails or is
  // closed early, so that no skip stays pending from it.
  bool isShowingTutorial = false, isSettingsPoped = false, rewardActiveForSkipChallengeLevel = false;
  bool firstTime = true, onceperroom = true;
  bool inPriceSecond = false;  // the life timer stands at a whole minute
  bool shareOn = false;
  std::string saveBytes;
};

}  // namespace tessara
