/*
 * Runs the word screen's play panel, from its start and intro to extra words, compliments and
 * reward particles. onCreate publishes the instance, onFirstFrame records the starting values and
 * launches Intro, and Intro opens the board to input by setting Play. ToggleGamePlayPanel then
 * hides the panel and brings it back. Extra words are kept both in memory and in numbered slots of
 * the store, so a resumed level can get them back.
 */
#include "word/screen/word_gui.h"

#include "analytics/analytics_handler.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/effects/stored_counter.h"
#include "core/effects/ui_particle_handler.h"
#include "core/framework/screen_obj.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/state/game_constants.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/free_gems/ui_offerwall.h"
#include "shop/piggy/piggy_bank_manager.h"
#include "shop/special_deals/special_deals.h"
#include "word/boosters/booster_manager.h"
#include "word/dictionary/wordnik_manager.h"
#include "word/extra_words/extra_words_popup_new.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/levels/level_data.h"
#include "word/template_screens/menu_screen_obj.h"

namespace tessara {
namespace {

constexpr int kExtraWordSlots = 20;
constexpr StoredInt lastComplimentNum{"lastComplimentNum"};

std::string extraWordKey(int slot) { return "ExtraWordLevel" + std::to_string(slot); }

// Without a hub there is no overlay to wait for, so the intro starts straight away.
bool barOverlayRunning() {
  const auto& hub = DontDestroy::instance;
  return hub && hub->LoadingHandler2->LoadingActive();
}

}  // namespace

void WordGui::onCreate() {
  instance = this;
  analytics().SetGamePanelType(GameConstants::IsChallengeLevel() ? EGamePanelType::challengeword
                                                                 : EGamePanelType::word);
  hexCountTextElement->setActive(DontDestroy::instance && DontDestroy::instance->TestMode);
}

void WordGui::onFirstFrame() {
  // A copy for the life of this screen, so captions, buttons and first-level checks go on speaking
  // of the level being played even if the stored number moves on.
  currentLevel = GameConstants::Level;
  triggerOnce = triggerOnce || currentLevel > 2;
  GameConstants::OriginalLevel = currentLevel;
  GameConstants::StartLevel = currentLevel;
  GameConstants::NormalStartLevel = GameConstants::NormalLevel;
  GameConstants::OldCoins = GameConstants::Coins;
  analytics().LogFirebaseEvent_Impression("panel", false);

  gemsObject->setActive(GameConstants::IsChallengeLevel() || currentLevel > 2);
  for (const auto& caption : {pauseLevelNumberText, winLevelNumberText, quitLevelNumberText})
    caption->setText(LevelCaption(currentLevel));
  // Must come before MarkLevelInProgress, which sets the flag read here. A fresh first level
  // restarts its tutorial, while a resumed one keeps its progress.
  if (OnFirstLevel() && !GameConstants::middleOfTheGameBool) RestartFirstLevelTutorial();
  MarkLevelInProgress(true);
  wordnikButton->setInteractable(!wordnick->word.empty());
  if (auto& piggy = PiggyBankManager::Instance) piggy->PiggyShake = false;
  UpdateSoundButtons();
  AudioManager::PlayMusic(AudioManager::AllMusics::MATCHTHREE);

  start(Intro());
  // Intro shows it again at its end, except on the first level.
  pauseButton->setActive(false);
  ChooseWinButtons();
  UpdateExtraWordsCount(false);
  SetUpTutorials();
  if (auto& ads = MobileAdHandler::instance) ads->RequestEveryKind();
  if (auto& rewards = TimerBaseRewardHandler::Instance; rewards && analytics()._version_2_7_1) {
    rewards->AddNewButton(*yourRewardButtonWordGame);
    rewards->AddNewButton(*yourRewardButtonWordResult);
  }
}

void WordGui::onDestroy() {
  const auto& rewards = TimerBaseRewardHandler::Instance;
  // The same condition as when the places were added. Removing them keeps the handler from holding
  // on to nodes of a destroyed screen.
  if (!rewards || !analytics()._version_2_7_1) return;
  for (const auto& place : {yourRewardButtonWordGame, yourRewardButtonWordResult})
    if (place) rewards->RemoveButton(*place);
}

void WordGui::onFrame() {
  if (auto& deals = SpecialDeals::instance) UpdateDealsTimer(deals->status);
}

void WordGui::onPause(bool paused) {
  // Opens the pause panel only during real play: the top bar is up, the play panel is not hidden,
  // input is on and the first normal level is done. The last test leaves an already open pause
  // panel alone.
  if (paused && topBarContainer->activeSelf() && togglePanelState && Play && GameConstants::NormalLevel > 1 &&
      !pausePanel->activeSelf())
    ShowHidePause(true);
}

bool WordGui::OnFirstLevel() const { return GameConstants::IsNormalLevel() && currentLevel == 1; }

std::string WordGui::LevelCaption(int level) {
  // On an event level the number passed in is replaced by the event's own.
  if (KivoGameLevelManager::IsEventLevel()) level = KivoGameLevelManager::Instance->WordGameLevelNumber();
  return fmt::format("{} {}", DontDestroy::Translate(GameConstants::IsChallengeLevel() ? "challengeLevel" : "level"),
                     level);
}

void WordGui::MarkLevelInProgress(bool inProgress) {
  // An event level is played on the side, and leaves the player's own level as it stands.
  if (!KivoGameLevelManager::IsEventLevel()) GameConstants::middleOfTheGameBool = inProgress;
}

// Some levels lead only back to the room, where something new is waiting; the very first ones lead only onwards.
void WordGui::ChooseWinButtons() {
  const bool ownLevel = GameConstants::IsNormalLevel() && !KivoGameLevelManager::IsEventLevel();
  const bool onboarding = ownLevel && analytics()._version_2_7_1;
  const bool onlyNext = onboarding && currentLevel <= 4;
  const bool milestone = currentLevel == 1 || currentLevel == 19 || currentLevel == 25 ||
                         currentLevel == GameConstants::ABDailyLoginStartLevel || (onboarding && currentLevel == 5);
  // With onboarding on, levels 1 to 4 lead only onwards even though 1 is also a milestone, level 5
  // leads only back, and level 6 offers both. Challenge and event levels lead only back.
  const bool onlyBack = !onlyNext && (!ownLevel || milestone);
  nextButton->setActive(!onlyNext && !onlyBack);
  winBackButton->setActive(!onlyNext && !onlyBack);
  nextButtonInOut->setActive(onlyNext);
  winBackButtonInOut->setActive(onlyBack);
}

Routine WordGui::Intro() {
  RestoreExtraWords();
  while (barOverlayRunning()) co_await seconds(0.1);
  mainScreen->OnEventPlay();
  gameScrren->setActive(false);
  // With nothing left to play, the intro ends here and introDone and Play stay false.
  if (allLevelsComplete->activeSelf()) co_return;
  AudioManager::PlayOneShot(Sound::WordGameStart);
  co_await seconds(0.5);

  analytics().LogFirebaseEvent_Impression("title.panel");
  showTheme(*introHintText, levelHint);
  introPanel->setActive(true);
  co_await seconds(2.2);

  gameScrren->setActive(true);
  topBarContainer->setActive(true);
  introPanel->setActive(false);
  ScreenObjManager::Instance()->Show("game");
  mainScreen->OnEventPlay();
  co_await seconds(1);

  // A resumed level whose words were all found is won by now.
  if (!gameOver) {
    analytics().LogFirebaseEvent_Impression("panel");
    DeactiveTutorial();
    for (const int prompt : {1, 2, 3, 5, 4}) HasTutorial(prompt);
  }
  // Gives longer levels more time: 10 words wait 1.3 seconds, 20 words 1.6.
  co_await seconds(1 + wordsInlevel * 0.03);

  pauseButton->setActive(!OnFirstLevel());
  introDone = true;
  // A level that was already won on resuming must not take input.
  Play = !gameOver;
  if (analytics()._version_2_7_1) StartPiggy();
}

void WordGui::ToggleGamePlayPanel(bool em) {
  // Once the game is over the panel cannot be brought back, but it can still be hidden.
  if (em && gameOver) return;
  // Made clear rather than inactive, so that the board's animations run on.
  for (const auto& part : toggleObjects) part->alpha = em ? 1 : 0;
  togglePanelState = em;
  // Faded out, the balances keep their numbers, and count when the panel is back or when icons sent to them land.
  countersHeldByPanel.clear();
  if (!em)
    for (const auto& label : {gemTextElement, coinTextElement}) countersHeldByPanel.push_back(counterOf(*label).hold());
  storeButtonPressed = !em;
  if (!OnFirstLevel()) pauseButton->setActive(em);
  // Read before the next line can switch the panel off. Hiding notes that it was open, and the
  // next showing reopens it and clears the note.
  const bool buying = buyBoosterPanel->activeSelf();
  buyBoosterPanel->setActive(em && buyBoosterPanelActiveState);
  buyBoosterPanelActiveState = !em && buying;
}

void WordGui::UpdateHints() { BoosterManager::Instance()->UpdateBoosterText(); }

void WordGui::UpdateDealsTimer(const std::string& timer) { dealsTimerText->setText(timer); }

void WordGui::UpdateExtraWordsCount(bool animate) {
  // The jar and the badge show different counts: the jar fills by the stored progress towards a
  // gift, while the badge shows the words in extraWords.
  const int towardsGift = GameConstants::ExtraWordsFoundCount;
  extraWordProgress->fillAmount = std::min(1.f, static_cast<float>(towardsGift) / kExtraWordsPerGift);
  extraWordFoundText->setNumber(countOf(extraWords));
  extraWordFoundText->node().parent()->setActive(!extraWords.empty());
  extraWordsNotification->setActive(towardsGift >= kExtraWordsPerGift);
  if (!animate) return;
  // Words found in quick succession restart the wait, so one animation plays, 1.5 seconds after
  // the last of them.
  cancelInvoke("AnimateExtra");
  invoke("AnimateExtra", 1.5, [this] { AnimateExtra(); });
}

void WordGui::AnimateExtra() {
  if (introDone) {
    AudioManager::PlayOneShot(Sound::ExtraWordFound);
    extraWordFoundGlow->setActive(true);
    extraWordFoundGlow->replay("found");
  }
  // Runs even when the intro is still on and the glow was skipped. Passing false keeps it from
  // scheduling itself again.
  UpdateExtraWordsCount(false);
}

void WordGui::SaveExtraWordForLevel(const std::string& word, bool reset) {
  // With reset, every slot is emptied and the word is ignored. Otherwise the word goes into the
  // first empty slot, and nothing is stored when all 20 are taken.
  for (int slot = 0; slot < kExtraWordSlots; ++slot) {
    if (reset) {
      store().setText(extraWordKey(slot), "");
    } else if (store().getText(extraWordKey(slot)).empty()) {
      store().setText(extraWordKey(slot), word);
      return;
    }
  }
}

void WordGui::RestoreExtraWords() {
  for (int slot = 0; slot < kExtraWordSlots; ++slot) {
    const std::string word = store().getText(extraWordKey(slot));
    // An empty text marks a free slot, so it is passed over rather than restored as a word.
    if (word.empty()) continue;
    extraWords.push_back(word);
    extraWordsPopupNew->AddExtraWord(word);
  }
}

void WordGui::ShowCompliment() {
  feedback->setActive(true);
  const int count = countOf(allCompliments);
  // The stored index may not fit the present list, so it is brought into range before use.
  const int index = std::clamp<int>(lastComplimentNum, 0, count - 1);
  // Moves on at each call, even when no compliment follows, and wraps from the last entry to 0.
  lastComplimentNum = (index + 1) % count;
  // With a target of 0, the compliment comes at exactly the third correct answer without a fail;
  // the count then starts again from 0.
  if (correctAnsWithoutFail != firstCorrectAnsTarget + 3) return;

  GameConstants::ComplimentCounterQuest += 1;
  correctAnsWithoutFail = 0;
  feedbackText->setTerm(allCompliments[index]);
  AudioManager::PlayCompliment(index);
  feedback->replay("show");
  // The upper end of the range is not drawn, so the index fits as long as the list has an entry.
  miniConfetti[rng().range(0, countOf(miniConfetti))]->setActive(true);
  after(1, [this] {
    for (const auto& confetti : miniConfetti) confetti->setActive(false);
  });
}

void WordGui::RecondEventTimeSinceLastLevel() {
  if (!multiTouching()) analytics().RecondEventTimeSinceLastLevel();
}

void WordGui::NoTouchForTime(float timer) {
  noTouch->setActive(true);
  after(timer, [this] { noTouch->setActive(false); });
}

void WordGui::PlayGemsParticle(int count) { ParticleHandler->ShowParticle(ERewardType::Gems, count, 0.2f); }

// A name other than these three shows nothing.
void WordGui::PlayBoosterParticle(const std::string& booster) {
  if (booster == "shuffle") ParticleHandler->ShowParticle(ERewardType::Shuffle, 5, 0);
  if (booster == "bulb") ParticleHandler->ShowParticle(ERewardType::Bulb, 5, 0.1f);
  if (booster == "glass") ParticleHandler->ShowParticle(ERewardType::Glass, 5, 0.2f);
}

Routine WordGui::PlayParticles(int count) {
  // The three bursts start together; the wait comes only after the last.
  for (const auto kind : {ERewardType::Glass, ERewardType::Bulb, ERewardType::Shuffle})
    ParticleHandler->ShowParticle(kind, count, 0.1f);
  co_await seconds(0.1);
}

}  // namespace tessara
