// The room screen's balances and lives, and the start of a word level.
#include "analytics/analytics_handler.h"
#include "analytics/events_helper.h"
#include "core/audio/audio_manager.h"
#include "core/effects/stored_counter.h"
#include "core/effects/ui_particle_handler.h"
#include "core/effects/ui_tweens.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/state/game_constants.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "rewards/events/event_reward_system.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/format/room_file.h"
#include "rooms/room/open_room.h"
#include "rooms/screen/screenshot.h"
#include "shop/free_gems/ui_offerwall.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/lives/energy_manager.h"

namespace tessara {
using namespace open_room;
namespace {

// StartGame closes the tutorial flags, checks levels and lives, may offer a challenge level, and
// then loads the word game. Each answer to that offer comes back through StartGame, with the level
// type or the skip settled first. StartEventLevel shares the preparing, refusing and leaving steps
// but makes no offer. Beside this, UpdateLives keeps up the price that BuyLife charges, and
// SetUpCounters fills in the balances from GameConstants.
constexpr int kFullLives = 5;

// The developer's steps stop at the first level: below it the tutorial and the board would have nothing to show.
void shiftLevel(int by) {
  GameConstants::Level += by;
  if (GameConstants::Level < 1) GameConstants::Level = 1;
}

bool inEventRoom() { return room().storyNumber == kEventStoryNumber; }

}  // namespace

void UIManager::SetUpCounters() {
  notEnoughMemoryPoints->setTerm(inEventRoom() ? "notEnoughSnow" : "notEnoughPoints");
  playMoreForMemoryPoints->setTerm(inEventRoom() ? "playMoreForSnow" : "playMorePuzzles");
  memoryPointsTip->setTerm(inEventRoom() ? "SnowPointsTip" : "MemoryPointsTip");
  goldenLifeButton->setActive(GameConstants::HeartForeverPurchased == 1);
  // With an event system present the level label is left as it is.
  if (!EventRewardSystem::instance) levelText->setNumber(GameConstants::Level);
  if (eventLevelNumText) eventLevelNumText->setNumber(GameConstants::EventLevelTest);
  UpdateNoLivesHeader();
  // The coins count up from what was last shown, as the word screen's fly-in left them.
  counterOf(*coinsBalanceText).startFrom(GameConstants::OldCoins);
  // Brought up to date only after the counter has taken its start. With 120 last shown and 150
  // owned it starts from 120; the other way round there would be nothing to count.
  GameConstants::OldCoins = GameConstants::Coins;
}

void UIManager::ShowNotEnoughCoins(bool show) {
  notEnoughCoinsPanel->setActive(show);
  if (!show) return;
  AudioManager::PlayOneShot(Sound::NOTENOUGHCOINSGEMS);
  analytics().LogFirebaseEvent_Impression("no.coins.panel");
}

void UIManager::UpdateNoLivesHeader() {
  notEnoughLivesHeaderText->setText(fmt::format("{} {}", DontDestroy::Translate("level"), GameConstants::Level));
}

void UIManager::UpdateLives() {
  const auto& lives = EnergyManager::Instance;
  if (!lives) return;
  // Unlimited lives show their remaining time, and the price and the full mark are left untouched.
  if (lives->InfiniteLifeActive()) return livesTimer->setText(lives->differenceTime);
  const bool full = lives->energyCount >= kFullLives;
  fullText->setActive(full);
  livesTimer->setText(full ? DontDestroy::Translate("full") : lives->differenceTime);
  if (full) return;
  // The minute already begun is charged whole: at 10 a minute with 4 full minutes left the price
  // is 10 * (1 + 4) = 50, and in the last minute it is 10.
  GameConstants::currentLivesCost = GameConstants::dynamicLivesCostPerMin * (1 + lives->timeRemaingMin());
  dynamicCostText->setNumber(GameConstants::currentLivesCost);
  // The price is about to change. Only as that second begins, or Play would seem to do nothing for the rest of it.
  const bool lastSecond = lives->timeRemaingSec() == 0;
  // The exchange stands first so that it runs on every call. Behind lastSecond it would be skipped
  // in other seconds, the flag would stay up, and the panel would not close at the next change of
  // price.
  if (!std::exchange(inPriceSecond, lastSecond) && lastSecond) ClosePlayPanel(*notEnoughLivesPanel);
}

void UIManager::BuyLife() {
  EnergyManager& lives = *EnergyManager::Instance;
  // Lives may have filled up while the panel was open, and then nothing is sold.
  if (lives.MyEnergyCount() >= kFullLives) return ClosePlayPanel(*notEnoughLivesPanel);
  // Taken once, so the check, the quest, the payment and the log agree on one figure. Gems equal
  // to the price are enough.
  const int price = GameConstants::currentLivesCost;
  if (GameConstants::Gems < price) {
    AudioManager::PlayOneShot(Sound::NOTENOUGHCOINSGEMS);
    ClosePlayPanel(*notEnoughLivesPanel);
    return LoadStore();
  }
  QuestManager::AddProgressForTask(QuestManager::AllQuests::SPEND_GEMS_RANGE, price);
  GameConstants::Gems -= price;
  EventsHelper::LogResourcesEventSink("gems", price);
  lives.AddEnergy();
  // Closed directly and not through ClosePlayPanel, because the next panel takes its place and the
  // room is not to come back yet.
  notEnoughLivesPanel->setActive(false);
  lifeBoughtPanel->setActive(true);
}

void UIManager::ClosePlayPanel(Node& panel) {
  // UpdateLives calls this whether or not the panel is open. Without the check each change of
  // price would run HideSelectOptions and disturb an open picker.
  if (!panel.activeSelf()) return;
  panel.setActive(false);
  HideSelectOptions();
}

void UIManager::UpdateLifeBar(bool accepted) {
  // Remembered even for owners of the lasting heart, whose bar keeps its own look.
  accepted2XLifeEvent = accepted;
  if (GameConstants::HeartForeverPurchased == 1) return;
  originalLifeBar->picture = accepted ? x2LifeEvent : originalLife;
  lifeBarShine->setActive(accepted);
}

void UIManager::StartGame() {
  GameConstants::ShowTutorialAfterBlueprint = false;
  GameConstants::TutorialPlayMatch3Complete = true;
  GameConstants::TutorialComplete = true;
  // The balance at departure, from which SetUpCounters later counts up.
  GameConstants::OldCoins = GameConstants::Coins;
  GameConstants::isPlayingEventTestLevel = false;
  GameConstants::eventFolderName = "";
  PrepareLevelStart();
  UpdateNoLivesHeader();
  askToPlayChallengeLevelObject->setActive(false);
  if (notEnoughCoinsPanel->activeSelf()) {
    notEnoughCoinsPanel->setActive(false);
    analytics().LogFirebaseEvent_Impression("", false);
  }
  // Comes before the challenge offer and before the HUD leaves, so a refusal only lays its panel
  // over the room.
  if (RefuseLevelStart()) return;
  // Asked only on a normal level. OnClickContinueChallengeLevel changes the type before it calls
  // back, so the same question is not put again.
  if (analytics()._version_2_7_1 && GameConstants::IsNormalLevel() &&
      KivoGameLevelManager::Instance->ChallengeLevelAvailable())
    return AskToPlayChallenge();
  if (!LeaveForLevel()) return;
  // Raised only once LeaveForLevel has agreed, since in the event room no level starts from here.
  GameConstants::WordGameActive = true;
  LoadGame();
}

void UIManager::PrepareLevelStart() {
  GameConstants::playingEvent = false;
  isShowingTutorial = false;
  PlayButtonSound();
  for (const auto& button : infoPopupButtons) button->setActive(true);
}

bool UIManager::RefuseLevelStart() {
  // The last level itself can still be played: with 500 levels, 500 passes and 501 is refused.
  // This reason goes before missing lives, so a player who has finished everything is not asked to
  // buy one.
  const bool allPlayed = GameConstants::Level > GameConstants::maxNumberOfMatch3Levels;
  if (!allPlayed && EnergyManager::Instance->MyEnergyCount() > 0) return false;
  (allPlayed ? allLevelCompletePanel : notEnoughLivesPanel)->setActive(true);
  return true;
}

// False in the event room, whose own panel starts its levels.
bool UIManager::LeaveForLevel() {
  hud().OnExitAnimation();
  const auto& event = EventRewardSystem::instance;
  // The HUD is already gone in both cases. The event room stops here, before isPlayingEventLevel
  // is cleared.
  if (event && inEventRoom()) {
    event->ShowHideMainPanel(true);
    return false;
  }
  if (Canvas* canvas = event ? event->node().get<Canvas>() : nullptr) canvas->setEnabled(false);
  GameConstants::isPlayingEventLevel = 0;
  return true;
}

void UIManager::LoadGame() { DontDestroy::instance->LoadingHandler2->LoadScene("Game"); }

void UIManager::AskToPlayChallenge() {
  askToPlayChallengeLevelObject->setActive(true);
  askToPlayChallengeLevelSkipFreeObject->setActive(KivoGameLevelManager::Instance->ChallengeLevelSkipForFree());
  askToPlayChallengeLevelTitle->setText(
      fmt::format("{} {}", DontDestroy::Translate("challengeLevel"), GameConstants::ChallengeLevel));
  HideAll();
  analytics().LogFirebaseEvent_Impression("askToPlayChallengeWordLevel.panel");
}

void UIManager::OnClickContinueChallengeLevel() {
  analytics().LogFirebaseEvent_ButtonTap("continue");
  GameConstants::WordLevelType = EWordLevelType::Challenge;
  // Drops a skip still waiting for its video, so a late success cannot skip the level the player
  // has chosen to play.
  rewardActiveForSkipChallengeLevel = false;
  StartGame();
}

void UIManager::OnClickSkipChallengeLevel() {
  analytics().LogFirebaseEvent_ButtonTap("rvSkip");
  // Raised before the video starts, because the success handler acts only if it finds this flag.
  rewardActiveForSkipChallengeLevel = true;
  WatchAd();
}

void UIManager::OnClickSkipFreeChallengeLevel() {
  KivoGameLevelManager::Instance->UseFreeSkip();
  // No video is shown, so the flag is raised by hand; without it the handler below would return at
  // once.
  rewardActiveForSkipChallengeLevel = true;
  OnWatchAdSucessfulForSkipChallengeLevel();
}

void UIManager::OnWatchAdSucessfulForSkipChallengeLevel() {
  // Each raised flag is worth one skip. DoubleReward starts videos too, and a success without the
  // flag must not skip a level.
  if (!std::exchange(rewardActiveForSkipChallengeLevel, false)) return;
  KivoGameLevelManager::Instance->SkipChallengeLevel();
  StartGame();
}

void UIManager::ShiftLevel(int by) {
  shiftLevel(by);
  GameConstants::OriginalLevel = GameConstants::Level;
  levelText->setNumber(GameConstants::Level);
}

void UIManager::ShiftChallengeLevel(int by) {
  // The shift, the copy and the label are all done under the challenge type. It goes back to
  // Normal at the end, whatever it was before.
  GameConstants::WordLevelType = EWordLevelType::Challenge;
  shiftLevel(by);
  GameConstants::OriginalLevel = GameConstants::Level;
  challengeLevelText->setText(fmt::format("Challenge Level {}", GameConstants::Level));
  GameConstants::WordLevelType = EWordLevelType::Normal;
}

void UIManager::ChangeLevel(int by) {
  GameConstants::EventLevelTest += by;
  eventLevelNumText->setNumber(GameConstants::EventLevelTest);
}

void UIManager::ShowHideEvents(bool show) { eventsPanel->setActive(show); }

void UIManager::StartEventLevel() {
  // Marks the level as an event test; StartGame lowers the same flag, so the two starts do not
  // mix.
  GameConstants::isPlayingEventTestLevel = true;
  PrepareLevelStart();
  if (RefuseLevelStart()) return;
  notEnoughCoinsPanel->setActive(false);
  if (ScreenshotNow::inst) ScreenshotNow::inst->CallTakeScreenShot_func();
  // Loading is handed to a timer and not done inside this call, which comes after the screenshot
  // was asked for.
  if (LeaveForLevel()) after(0, [this] { LoadGame(); });
}

void UIParticleHandler::onFirstFrame() { GameConstants::gamewin = false; }

// The screen is checked first, since the question can come when no room is open.
bool UITweenScaleOutEditLayout::EditingDesign() { return UIManager::instance && editDesign().activeSelf(); }

}  // namespace tessara
