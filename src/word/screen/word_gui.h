#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/scene/tween.h"

namespace tessara {

class DictionaryPanel;
class EndMoreGames;
class ExtraWordParticle;
class ExtraWordsPopupNew;
class MenuScreenObj;
class PiggyBankMatch3UI;
class UIOfferwall;
class UIParticleHandler;
class UIPiggyBankHandler;
class WordnikManager;
class WordnikManagerExtraWords;

// The controller of the "Game" scene: the intro, the head-up display, the panels over the level and the level's end.
// For historical reasons "glass" in a button's or prompt's name is the bulb, and "missile" the magnifying glass.
class WordGui : public Component {
 public:
  static inline Ref<WordGui> instance;

  bool Play = false;  // the board accepts input
  bool TutorialPanelActive = false;
  bool introDone = false;
  bool gameOver = false;
  std::string levelHint;  // the level's name
  std::vector<std::string> extraWords;
  int correctAnsWithoutFail = 0;

  // The play panel (word_gui.cpp).
  void ToggleGamePlayPanel(bool em);
  void UpdateHints();
  void UpdateExtraWordsCount(bool animate);
  void SaveExtraWordForLevel(const std::string& word, bool reset);
  void ShowCompliment();
  void RecondEventTimeSinceLastLevel();
  void UpdateDealsTimer(const std::string& timer);

  // For the scene's animations and effects.
  void NoTouchForTime(float timer);
  void PlayGemsParticle(int count);
  void PlayBoosterParticle(const std::string& booster);  // "shuffle", "bulb" or "glass"
  Routine PlayParticles(int count);

  // The panels over the level (word_gui_panels.cpp).
  void ShowHidePause(bool pause);
  void ShowHideAreYouSureQuit(bool show);
  void ToggleSFX();
  void ToggleMusic();
  void OpenStore();
  void OnClickShowDealsButton();
  // "letter", "tile" or "shuffle"; empty text closes it.
  void ShowHideBuyBooster(const std::string& booster);
  void CheckBoosterImpressionAfterStore();
  void ShowHideDictionary(bool show);
  void ShowHideDictionaryExtraWords(bool show);
  void ShowHideExtraWordsCollected(bool show);
  void ShowHideNoInternet(bool show);
  void OnClickOkayButtonOnNoInternetPanel();

  // The level's end (word_gui_level_end.cpp).
  void ActiveEndScreen_func(bool em);
  void ShowLoseScreen();
  void ShowAllLevelsComplete();
  void NextLevel();
  void ExitToRoom();
  void OnClickContinueChallengeLevel();
  void OnClickSkipChallengeLevel();
  void OnClickSkipFreeChallengeLevel();
  void OnWatchAdSucessfulForSkipChallengeLevel();

  // The level-end reward, the remove-ads offer and the piggy button (word_gui_offers.cpp).
  static constexpr int kGemsReward = 1, kCoinsReward = 2;
  void OnClickLeveEndRewardButton(int index);
  void OnWatchAdSucessful();
  // The video failed, or was closed early: a later video for another offer must not pay this one.
  void OnWatchAdFailed() { rewardActive = rewardActiveForSkipChallengeLevel = false; }
  void OnClickOkayLeveEndRewardButton();
  void ActiveLoadingPanel();
  void OnClickRemoveAd(bool didSucceed);
  void OnClickOkayRemoveAdPurchasedObject();
  void OnClickOkayNoInternetObject();
  void StartPiggy();
  void ShowHidePiggyBank();
  // How the piggy button's counter writes its number: a word at the top.
  void ShowPiggyAmount(int gems);
  void OnClickPiggyButton();

  // The one-time prompts, numbered 1 to 6 (word_gui_tutorial.cpp).
  void HasTutorial(int index);
  void TutorialGotIt(int index);
  void OnExitToRoomTutorial();
  void OnNextLevelTutorial();

  // Scene data: services.
  Ref<UIParticleHandler> ParticleHandler;
  Ref<MenuScreenObj> mainScreen;
  Ref<WordnikManager> wordnick;
  Ref<WordnikManagerExtraWords> wordnickExtra;
  Ref<ExtraWordsPopupNew> extraWordsPopupNew;
  Ref<ExtraWordParticle> extraWordParticleFly;
  Ref<PiggyBankMatch3UI> piggyUI;
  Ref<UIPiggyBankHandler> piggyBankHandler;
  Ref<tessara::UIOfferwall> UIOfferwall;

  // The play screen.
  Ref<Node> topBarContainer, gameScrren, introPanel, gameScreenPanel, topBarPanel, pauseButton, noTouch;
  std::vector<Ref<Node>> toggleObjects;
  Ref<Text> introHintText, hexCountTextElement, gemTextElement, coinTextElement, dealsTimerText;
  Ref<Node> gemsObject, dealsButton;
  Ref<Node> shuffleButtonObject, glassButtonObject, missileButtonObject;
  Ref<Node> buyBoosterPanel, buyShufflePanel, buyBulbPanel, buyGlassPanel;
  Ref<Node> extraWordsButton, extraWordsNotification, extraWordsPopup;
  Ref<Image> extraWordProgress;
  Ref<Text> extraWordFoundText;
  Ref<Animator> extraWordFoundGlow;
  Ref<Node> alreadyFoundExtraNotification, noMoreHintsNotification, noInternetPanel;
  Builder hintParticle;
  Ref<Button> wordnikButton;
  Ref<Node> yourRewardButtonWordGame, yourRewardButtonWordResult;
  int wordsInlevel = 0;

  // Pause.
  Ref<Node> pausePanel, areYouSurePanel, sfxOnButton, sfxOffButton, musicOnButton, musicOffButton;
  Ref<Text> pauseLevelNumberText;

  // Compliments.
  int firstCorrectAnsTarget = 0;
  std::vector<std::string> allCompliments;  // terms
  Ref<Animator> feedback;
  Ref<Text> feedbackText;
  std::vector<Ref<Node>> miniConfetti;

  // The level's end.
  Ref<Node> gameoOverPanel, gameOverMainPanel, winPanel, losePanel, gameOverWordnikButton;
  Ref<Text> winLevelNumberText, quitLevelNumberText, winLevelHintText, earnedCoinsText;
  Ref<Node> coinsContainerRectElement, gemsContainerRectElement;

  Ref<Node> nextButton, nextButtonInOut, winBackButton, winBackButtonInOut;
  Ref<Node> levelWinMaskObject, allLevelsComplete;
  Ref<EndMoreGames> endMoreGames;
  Ref<Node> askToPlayChallengeLevelObject, askToPlayChallengeLevelSkipFreeObject;
  Ref<Text> askToPlayChallengeLevelTitle;

  // The level-end reward.
  Ref<Node> levelCompleteWinDialogRect;
  Vec2 normalPosition, rewardActivePosition;
  Ref<Text> levelCompleteTextElement;
  Ref<Node> smallButtonRewardButtonsContainer, largeButtonRewardGemsRectElement, largeButtonRewardCoinsRectElement;
  Ref<Text> smallButtonRewardGemsTextElement, smallButtonRewardCoinsTextElement;
  Ref<Text> largeButtonRewardGemsTextElement, largeButtonRewardCoinsTextElement;
  Ref<Node> winPanelRectElement, winPanelGemsRectElement, winPanelCoinRectElement;
  Ref<Text> winPanelGemsTextElement, winPanelCoinsTextElement;

  // The remove-ads offer.
  Ref<Node> adButtonObject, loadingObject, backButtonObject, noInternetStoreObject, youPurchasedNoAdsPopup;

  // The piggy button.
  Ref<Node> piggyBankButton, unfillPiggyBankButton, fullPiggyBankButton, piggyRectElement;
  Ref<Text> piggyBankGemsText;
  Ref<Image> piggyIconEmptyImage, piggyIconImage;

  // The prompts.
  Ref<Node> tutorialOverlay, tutorial_Level_1_1, tutorial_Level_1_2, tutorial_ExtraWord;
  Ref<Node> tutorial_MagicShuffle, tutorial_MagicGlass, tutorial_MagicMissile;
  Ref<Node> tutorial_MagicShuffle_v_2_7_1, tutorial_MagicGlass_v_2_7_1, tutorial_MagicMissile_v_2_7_1;

 private:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onPause(bool paused) override;
  void onDestroy() override;

  Routine Intro();
  void ChooseWinButtons();
  void RestoreExtraWords();
  void AnimateExtra();
  bool OnFirstLevel() const;
  static std::string LevelCaption(int level);
  static void MarkLevelInProgress(bool inProgress);

  void UpdateSoundButtons();
  // Logs a panel's impression, and remembers it for when a notice over it closes.
  void ShowImpression(const std::string& panel);
  void ShowNoNetwork(const std::string& underneath, DictionaryPanel& panel);
  void LogNoticeClosed();

  void FillPiggyBank();
  Routine DelayPiggyBank();
  Routine ActiveEndScreen_funcCo(bool em);
  void PayLevelCoins();
  void AnnounceLevelCoins();
  void ShowEndImpression(const std::string& panel);
  void HidePlayScreen();
  void ShowEndPanel(bool won);
  void ShowEndMoreGames(float delay);
  Routine FlyEarnedCoins();
  Routine NextLevelEnumerator();
  void OfferChallengeLevel();

  Routine BackToRoom();

  void CheckForLevelEndWinReward();
  void LevelEndWinRewardUIUpdate();
  void PayCoinsReward();
  void PayGemsReward();
  Routine MovePiggyText(std::shared_ptr<void> rising);
  Routine ShakePiggy();

  static void RestartFirstLevelTutorial();
  void SetUpTutorials();
  void DeactiveTutorial();

  int currentLevel = 1;
  int coinsEarned = 0;
  // Paid coins and gems wait for their fly-in before their counter shows them.
  std::shared_ptr<void> coinsAwaitingFlight, gemsAwaitingFlight;
  std::vector<std::shared_ptr<void>> countersHeldByPanel;
  bool triggerOnce = false;  // this screen's onboarding event was sent
  bool togglePanelState = true;
  bool storeButtonPressed = false;
  bool buyBoosterPanelActiveState = false;
  std::string boosterStorePara;

  std::vector<int> gemsRewards, coinRewards;
  int currentGemsReward = 0, currentCoinsReward = 0;
  int rewardIndex = -1;
  bool rewardActive = false, rewardActiveForSkipChallengeLevel = false;
  bool seenGemsReward = false, seenCoinsReward = false;

  bool treasureChestActive = false;
  Vec2 startPositionPiggyText;
  RoutineHandle piggyTextRoutine, piggyShakeRoutine;
  Tween piggyShakeSequence;
};

}  // namespace tessara
