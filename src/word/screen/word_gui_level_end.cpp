/*
 * Ends a word level, won or lost, and leads the player out of it. ActiveEndScreen_func counts and
 * stores a win at once, then starts a coroutine for the piggy panel or the win panel;
 * ShowLoseScreen drops the level's word counts and opens the lose panel. NextLevel and ExitToRoom
 * both pass through FlyEarnedCoins before they go on. coinsEarned links these steps: PayLevelCoins
 * sets it, AnnounceLevelCoins shows it and FlyEarnedCoins takes it back to zero. The coin counter
 * is held from the payment until that flight.
 */
#include "word/screen/word_gui.h"

#include "analytics/analytics_handler.h"
#include "cloud/cross_promotion/end_more_games.h"
#include "cloud/storage/kivo_cloud_storage.h"
#include "content/asset_bundle_gui.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/effects/stored_counter.h"
#include "core/effects/ui_particle_handler.h"
#include "core/framework/popup.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/events/event_progress.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/format/room_file.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/piggy/piggy_bank_manager.h"
#include "shop/piggy/piggy_bank_match3_ui.h"
#include "shop/store/store_screen.h"
#include "word/dictionary/wordnik_manager.h"
#include "word/game/game_manager_word.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/levels/level_data.h"
#include "word/screen/level_end_rules.h"

namespace tessara {
namespace {

using Quest = QuestManager::AllQuests;

constexpr int kWinsPerBackup = 10;
constexpr int kPiggyGemsPerWin = 18;

// What a level's words count for: paid to the quests at a win, and dropped at a quit.
constexpr std::pair<Quest, const StoredInt*> kWordStatistics[] = {
    {Quest::FIND_WORDS, &GameConstants::UniqueWordsFoundCount},
    {Quest::FIND_WORDS_WITH_ALPHABET_A, &GameConstants::WordsWithLetterECount},
    {Quest::FIND_WORD_WITH_4_ALPHABETS_ONLY, &GameConstants::WordsWith4LetterCount},
    {Quest::FIND_WORD_WITH_5_ALPHABETS_ONLY, &GameConstants::WordsWith5LetterCount},
    {Quest::FIND_WORD_WITH_6_ALPHABETS_ONLY, &GameConstants::WordsWith6LetterCount}};

// Zeroing the statistic right after handing it over means a second call adds 0 and the next level
// counts afresh. A const reference is enough, because assigning to a StoredInt writes the stored
// value and leaves the object itself alone.
void payQuest(Quest quest, const StoredInt& statistic) {
  QuestManager::AddProgressForTask(quest, statistic);
  statistic = 0;
}

void payLevelQuests() {
  const auto& quests = QuestManager::instance;
  // countWin has already raised Level here, so this matches on the win that brings the player to
  // levelToStartQuests, not on the win of that level.
  if (quests && GameConstants::IsNormalLevel() && GameConstants::Level == GameConstants::levelToStartQuests)
    quests->EnableInternetTime();
  QuestManager::AddProgressForTask(Quest::CLEAR_LEVELS_WITH_QUIT, 1);
  // The equality pays on the one win that reaches the target: with a target of 5, the fifth win
  // pays, while counts of 4 and 6 add nothing.
  if (++GameConstants::completedMatch3LevelsWOQuitting == QuestManager::ClearLevelsInARowCount())
    QuestManager::AddProgressForTask(Quest::CLEAR_LEVELS_IN_ROW, 1);
  for (const auto& [quest, statistic] : kWordStatistics) payQuest(quest, *statistic);
}

// Has to run before the other payments, since PayLevelCoins and payLevelQuests read the Level
// raised here. An event level leaves Level as it is.
void countWin() {
  const bool eventLevel = KivoGameLevelManager::IsEventLevel();
  if (!eventLevel) GameConstants::Level += 1;
  if (GameConstants::IsNormalLevel()) countWinForLiveEvent(eventLevel);
  // The counter is raised before the test: a ninth win leaves 9 and returns, a tenth gets past and
  // sets it back to 0. That reset happens even without a cloud storage, so the next try comes ten
  // wins later.
  if (++GameConstants::GameLevelForCloudSync < kWinsPerBackup) return;
  GameConstants::GameLevelForCloudSync = 0;
  if (auto& cloud = DontDestroy::instance->kivoCloudStorage) cloud->UploadGameData();
}

void showLevelInterstitial() {
  if (auto& ads = MobileAdHandler::instance; ads && GameConstants::IsNormalLevel()) ads->ShowInterstitialOperation();
}

// A room that the bundles don't offer is loaded as a plain scene. One they offer but haven't
// downloaded leads to the Intro scene instead, and a downloaded one is selected first and then
// started.
void loadRoom(const std::string& room) {
  const auto& bundles = AssetBundleGUI::instance;
  if (!bundles || !bundles->IsAssetBundleAvailable(room)) {
    DontDestroy::instance->LoadingHandler1->LoadScene(room);
  } else if (!bundles->IsAssetBundleDownloaded(room)) {
    scenes().load("Intro");
  } else {
    bundles->SelectRoomToDownload(room);
    bundles->StartRoom();
  }
}

// A scene that holds the older win popup ends its levels with that popup alone, which leads on to the next level in
// place: the screen's own panels would open over that level.
bool olderPopupEndsLevel() {
  const auto& popups = PopupManager::instance;
  return popups && popups->GetPopupById("win");
}

}  // namespace

// With em true the win is counted and paid before any waiting. With em false nothing is counted
// beyond the compliments, and the end screen follows without the two-second delay.
void WordGui::ActiveEndScreen_func(bool em) {
  Play = false;
  gameOver = true;
  wordnikButton->setInteractable(false);
  if (wordnick->activeSelf()) wordnick->ExitWord();
  extraWordsPopup->setActive(false);
  MarkLevelInProgress(false);
  if (auto& shop = StoreScreen::instance) shop->ExitStore();
  if (!GameConstants::PiggyBankOffFromServer) GameConstants::gameWinOnceForPiggy = true;
  // Stands before the em test, so compliments are paid in both cases.
  payQuest(Quest::GET_COMPLIMENT_IN_WORD, GameConstants::ComplimentCounterQuest);
  if (!em) return void(start(ActiveEndScreen_funcCo(false)));

  // All that a win pays is stored in the frame that counts it, so that a kill before the panels loses none of it.
  countWin();
  if (!KivoGameLevelManager::IsEventLevel()) PayLevelCoins();
  payLevelQuests();
  const auto& piggy = PiggyBankManager::Instance;
  if (!piggy || !piggy->PiggyBankActive()) return void(start(ActiveEndScreen_funcCo(true)));
  // FillPiggyBank dereferences the piggy bank's instance without a check of its own, so it relies
  // on the test above.
  FillPiggyBank();
  // The gems are stored either way; an older win popup merely keeps the piggy panel from opening.
  // When DelayPiggyBank runs, the win panel's coroutine isn't started here.
  start(olderPopupEndsLevel() ? ActiveEndScreen_funcCo(true) : DelayPiggyBank());
}

// Logs the play screen's "panel" with false before the new panel. ShowImpression also keeps the
// new name, which LogNoticeClosed logs again after a notice.
void WordGui::ShowEndImpression(const std::string& panel) {
  analytics().LogFirebaseEvent_Impression("panel", false);
  ShowImpression(panel);
}

void WordGui::HidePlayScreen() {
  DeactiveTutorial();
  for (const auto& part : {gameScreenPanel, topBarPanel, pausePanel, areYouSurePanel, buyBoosterPanel, extraWordsPopup})
    part->setActive(false);
}

// Chooses between the win and lose panels before gameoOverPanel is switched on, so the choice is
// in place when that opens.
void WordGui::ShowEndPanel(bool won) {
  HidePlayScreen();
  showTheme(*winLevelHintText, levelHint);
  winPanel->setActive(won);
  losePanel->setActive(!won);
  gameoOverPanel->setActive(true);
  // A win on level 1 has already made Level 2 and passes this test, whereas a loss on level 1
  // leaves it at 1 and shows no extra games, unless it is a challenge level.
  if (GameConstants::IsChallengeLevel() || GameConstants::Level > 1) ShowEndMoreGames(0.2f);
}

// endMoreGames is tested when the delay runs out, not when the call is made, because it may be
// absent.
void WordGui::ShowEndMoreGames(float delay) {
  after(delay, [this] {
    if (endMoreGames) endMoreGames->setActive(true);
  });
}

// Adds 18 gems plus one for each found word and each extra word: 12 words and 3 extra words make
// 18 + 12 + 3 = 33. The panel request is raised once the sum reaches PiggyMinValue, unless
// ShowPiggyPanelOnceThreshold is already set.
void WordGui::FillPiggyBank() {
  GameConstants::GemsPiggyBank += kPiggyGemsPerWin + countOf(wordnick->word) + countOf(extraWords);
  PiggyBankManager& piggy = *PiggyBankManager::Instance;
  if (!piggy.ShowPiggyPanelOnceThreshold && GameConstants::GemsPiggyBank >= GameConstants::PiggyMinValue())
    piggy.ShowPiggyPanelOnce = true;
}

// The panel shows the gems that FillPiggyBank has already stored.
Routine WordGui::DelayPiggyBank() {
  co_await seconds(2);
  ShowEndImpression("piggy.anim.panel");
  HidePlayScreen();
  piggyUI->setActive(true);
}

// Prepares the reward offers before the wait, so they are settled by the time the win panel opens.
// With an older win popup in the scene it still logs the level and sets gamewin, but opens no
// panel of its own.
Routine WordGui::ActiveEndScreen_funcCo(bool em) {
  coinsContainerRectElement->setActive(true);
  CheckForLevelEndWinReward();
  GameConstants::TutorialPlayMatch3Complete = true;
  extraWordsButton->require<Button>().setInteractable(false);
  buyBoosterPanel->setActive(false);
  if (em) co_await seconds(2);

  // Asked once and kept, so that the logged impression and the opened panel agree.
  const bool panelShown = !olderPopupEndsLevel();
  if (panelShown) ShowEndImpression("win.panel");
  analytics().LogFirebaseEvent_LevelPlayed(true);
  GameConstants::TutorialStep = 6;
  GameConstants::gamewin = true;
  if (!panelShown) co_return;
  wordnick->setActive(false);
  AudioManager::PlayOneShot(Sound::MATCHTHREEWIN);
  ShowEndPanel(true);
  // Event levels were paid no level coins, so there is no amount to announce, and they end without
  // an interstitial.
  if (KivoGameLevelManager::IsEventLevel()) co_return;

  AnnounceLevelCoins();
  showLevelInterstitial();
}

// In the frame that counts the win, so that closing the game before the panel shows loses nothing.
void WordGui::PayLevelCoins() {
  // The draw sees the Level that countWin has raised: after winning level 7 it is given 8.
  coinsEarned = drawLevelCoins(GameConstants::Level, GameConstants::IsChallengeLevel(), rng());
  if (GameConstants::IsChallengeLevel()) KivoGameLevelManager::Instance->SetChallengeLevelCompleted(true);
  // The old balance and the hold must both be taken before Coins changes. With 500 coins and 20
  // earned, OldCoins stays at 500 and Coins becomes 520, while the label waits for the hold to be
  // dropped.
  GameConstants::OldCoins = GameConstants::Coins;
  coinsAwaitingFlight = counterOf(*coinTextElement).hold();
  GameConstants::Coins += coinsEarned;
  QuestManager::AddProgressForTask(Quest::EARN_MONEY, coinsEarned);
  SaveExtraWordForLevel("", true);
}

// Changes no balance, which is why it can wait for the panel: it shows and logs what PayLevelCoins
// has stored.
void WordGui::AnnounceLevelCoins() {
  earnedCoinsText->setNumber(coinsEarned);
  earnedCoinsText->node().parent()->setActive(true);
  analytics().LogFirebaseEvent_Source(ESourceItemType::coin, coinsEarned, false, GameConstants::Coins);
}

void WordGui::ShowLoseScreen() {
  ShowEndImpression("lose.panel");
  analytics().LogFirebaseEvent_LevelPlayed(false);
  Play = false;
  gameOver = true;
  // Cleared without paying, or the words of a lost level would count towards the quests at the
  // next win.
  for (const auto& [quest, statistic] : kWordStatistics) *statistic = 0;
  GameConstants::ComplimentCounterQuest = 0;
  MarkLevelInProgress(false);
  LevelData& level = *GameManagerWord::Instance()->currentLevelData;
  level.ClearData();
  level.ClearFoundWords();
  // Carries over the state of the play screen's button, so the lose panel offers this one only if
  // the other could still be pressed.
  gameOverWordnikButton->setActive(wordnikButton->interactable());
  showLevelInterstitial();
  AudioManager::PlayOneShot(Sound::BUTTON);
  AudioManager::PlayOneShot(Sound::MATCHTHREELOSE);
  ShowEndPanel(false);
}

// The start of both ways out.
Routine WordGui::FlyEarnedCoins() {
  levelWinMaskObject->setActive(true);
  AudioManager::PlayOneShot(Sound::BUTTON);
  // Taking the amount and leaving 0 makes the flight happen once. NextLevel can run again after a
  // challenge offer; it then finds 0 and goes on without particles or delay.
  const bool earned = std::exchange(coinsEarned, 0) > 0;
  if (earned) {
    GameConstants::OldCoins = GameConstants::Coins;
    ParticleHandler->ShowParticle(ERewardType::Coins, 5);
  }
  // Dropped after the particles have started, and also when nothing was earned, since
  // PayCoinsReward may have left a hold here.
  coinsAwaitingFlight.reset();
  if (earned) co_await seconds(2);
}

// Ignores the tap while several fingers are down.
void WordGui::NextLevel() {
  if (!multiTouching()) start(NextLevelEnumerator());
}

Routine WordGui::NextLevelEnumerator() {
  MarkLevelInProgress(false);
  co_await FlyEarnedCoins();
  const bool ownLevel = !KivoGameLevelManager::IsEventLevel();
  // Level already points past the level just won: with a maximum of 300, winning level 300 leaves
  // 301 and ends here.
  if (ownLevel && GameConstants::Level > GameConstants::maxNumberOfMatch3Levels) co_return ShowAllLevelsComplete();

  if (ownLevel && analytics()._version_2_7_1) {
    // An offer is made only while the type is still Normal. OnClickContinueChallengeLevel sets
    // Challenge before calling NextLevel, so the second pass skips the offer and loads the game.
    const bool challengeDue = KivoGameLevelManager::Instance->ChallengeLevelAvailable();
    if (!challengeDue) GameConstants::WordLevelType = EWordLevelType::Normal;
    if (challengeDue && GameConstants::IsNormalLevel()) co_return OfferChallengeLevel();
  }
  DontDestroy::instance->LoadingHandler2->LoadScene("Game");
}

// FlyEarnedCoins raised the mask and no scene load follows here, so it has to be taken down by
// hand.
void WordGui::ShowAllLevelsComplete() {
  levelWinMaskObject->setActive(false);
  gameoOverPanel->setActive(false);
  allLevelsComplete->setActive(true);
}

// This panel waits for the player's answer, so the mask from FlyEarnedCoins is hidden together
// with the rest of the end screen.
void WordGui::OfferChallengeLevel() {
  askToPlayChallengeLevelTitle->setText(
      fmt::format("{} {}", DontDestroy::Translate("challengeLevel"), GameConstants::ChallengeLevel));
  askToPlayChallengeLevelSkipFreeObject->setActive(KivoGameLevelManager::Instance->ChallengeLevelSkipForFree());
  askToPlayChallengeLevelObject->setActive(true);
  for (const auto& part :
       {gameOverMainPanel, coinsContainerRectElement, gemsContainerRectElement, adButtonObject, levelWinMaskObject})
    part->setActive(false);
  if (endMoreGames) endMoreGames->setActive(false);
  analytics().LogFirebaseEvent_Impression("askToPlayChallengeWordLevel.panel");
}

void WordGui::OnClickContinueChallengeLevel() {
  analytics().LogFirebaseEvent_ButtonTap("continue");
  AudioManager::PlayOneShot(Sound::BUTTON);
  GameConstants::WordLevelType = EWordLevelType::Challenge;
  // Lowering the flag means that an ad reported as watched after this choice can't skip the level
  // as well.
  rewardActiveForSkipChallengeLevel = false;
  NextLevel();
}

void WordGui::OnClickSkipChallengeLevel() {
  analytics().LogFirebaseEvent_ButtonTap("rvSkip");
  // Raised before the ad starts, because the reward method below returns at once without it.
  rewardActiveForSkipChallengeLevel = true;
  if (auto& ads = MobileAdHandler::instance) ads->ShowRewardedVideo();
}

// Takes the same way as a watched ad, so it must raise the flag itself before calling that method.
void WordGui::OnClickSkipFreeChallengeLevel() {
  KivoGameLevelManager::Instance->UseFreeSkip();
  rewardActiveForSkipChallengeLevel = true;
  OnWatchAdSucessfulForSkipChallengeLevel();
}

void WordGui::OnWatchAdSucessfulForSkipChallengeLevel() {
  // Lowers the flag while testing it, so one request skips at most one challenge level, and a
  // reward meant for another offer is ignored.
  if (!std::exchange(rewardActiveForSkipChallengeLevel, false)) return;
  KivoGameLevelManager::Instance->SkipChallengeLevel();
  NextLevel();
}

void WordGui::ExitToRoom() {
  if (!multiTouching()) start(BackToRoom());
}

// The coins fly before the scene is unloaded, since their particles and counter belong to this
// screen.
Routine WordGui::BackToRoom() {
  GameConstants::WordLevelType = EWordLevelType::Normal;
  co_await FlyEarnedCoins();
  GameConstants::MiddleOfGame = 0;
  MarkLevelInProgress(false);
  KivoGameLevelManager::Instance->EndEventLevel();
  scenes().unload(node().scene());
  // The Christmas room is stored by its story number, which is not its scene's name.
  const std::string room = GameConstants::currentStorySceneName;
  loadRoom(room == fmt::format("Story{}", kEventStoryNumber) ? kChristmasRoom : room);
}

}  // namespace tessara
