// What the developer panel's buttons ask of the hub.
#include "core/developer/cheats.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/engine.h"
#include "engine/io/bundle_cache.h"
#include "engine/io/clock.h"
#include "engine/io/store.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/furniture/scene_object.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/ui_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/daily_deals/daily_rewards_manager.h"
#include "word/boosters/booster_manager.h"
#include "word/game/game_manager_word.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

// The balance comes as a const reference and still changes, because a StoredInt stands for a
// stored value and its += is usable on a const one. The amount is counted twice: adding 1000 gems
// raises Gems by 1000 and ChristmasCoins by 1000.
void addCurrency(const StoredInt& balance, int amount) {
  balance += amount;
  GameConstants::ChristmasCoins += amount;
}

}  // namespace

void DontDestroy::AddCoins(int amount) { addCurrency(GameConstants::Coins, amount); }

void DontDestroy::AddGems(int amount) { addCurrency(GameConstants::Gems, amount); }

// Adds straight to the piggy bank, so ChristmasCoins stays as it is. The amount is added before
// the screens are told, so that whichever of them exists decides with the new balance.
void DontDestroy::AddPiggyGems() {
  GameConstants::GemsPiggyBank += 10;
  if (auto& room = UIStoryCanvasHandler::instance) room->storyHUDHandler->ShowHidePiggyBank();
  if (auto& word = WordGui::instance) word->ShowHidePiggyBank();
}

void DontDestroy::AddOfferwallGems() {
  if (auto& ads = MobileAdHandler::instance) ads->OnClickOfferwallCheatButton();
}

// The purchase flag is set back to 0 first, and it stays so afterwards, even when there is no ad
// handler to ask. ShowInt does the same; the rewarded videos leave the flag alone.
void DontDestroy::ReqInt() {
  GameConstants::NoAdsPurchased = 0;
  if (auto& ads = MobileAdHandler::instance) ads->RequestInterstitial();
}

void DontDestroy::ShowInt() {
  GameConstants::NoAdsPurchased = 0;
  if (auto& ads = MobileAdHandler::instance) ads->ShowInterstitial();
}

void DontDestroy::ReqRew() {
  if (auto& ads = MobileAdHandler::instance) ads->RequestRewardedVideo();
}

void DontDestroy::showRew() {
  if (auto& ads = MobileAdHandler::instance) ads->ShowRewardedVideo();
}

void DontDestroy::ShowAdInspector() {
  if (auto& ads = MobileAdHandler::instance) ads->ShowAdInspector();
}

void DontDestroy::ShowMediation() {
  if (auto& ads = MobileAdHandler::instance) ads->ShowMediationTestSuite();
}

// Without a manager nothing happens at all. With one, the flag is raised before the new deals are
// drawn.
void DontDestroy::RefreshDailyDeals() {
  auto& deals = DailyRewardsManager::instance;
  if (!deals) return;
  deals->newDealsAvailable = true;
  deals->GenerateRandomRewardsBasedOnProbability();
}

void DontDestroy::ResetDailyQuest() {
  if (auto& quests = QuestManager::instance) quests->GenerateTodaysQuests();
}

// A static call, so unlike its neighbours it needs no live QuestManager.
void DontDestroy::ResetWeeklyQuest() { QuestManager::ResetWeeklyQuests(); }

void DontDestroy::CompleteRandomQuest() {
  if (auto& quests = QuestManager::instance) quests->CompleteTaskCheat();
}

// Both managers are checked before anything is touched, so objects are never unlocked in a room
// that cannot show its completion.
void DontDestroy::CompleteRoom() {
  if (!GameManager::instance || !UIManager::instance) return;
  for (const auto& object : GameManager::instance->allObjects) object->isUnlocked = 1;
  UIManager::instance->ShowRoomCompletedPopUp();
}

void DontDestroy::Extra() {
  if (const auto game = GameManagerWord::Current()) game->ExtraWordCheat();
}

void DontDestroy::MissileCheat() {
  if (const auto boosters = BoosterManager::Current(); boosters && WordGui::instance)
    boosters->CheatBoosterFullWordOnLayer();
}

// The button sits on the cheat panel, so the toggle closes that panel and clears the view for the
// calculator. The isLoaded check keeps a second press from stacking another copy; after
// ScoreCalculator::ExitCalc unloads the scene it can be loaded anew.
void DontDestroy::ScoreCalc() {
  Cheats::instance->ToggleCheats();
  if (!scenes().isLoaded("ScoreCalculator")) scenes().loadAdditive("ScoreCalculator");
}

// Empties the store only: the bundle cache stays and the game runs on. ClearDataAndQuit calls it
// twice.
void DontDestroy::DeleteAll() { store().removeAll(); }

// The clock is stopped so that the services that wait for it write nothing into the cleared store.
void DontDestroy::ClearData() {
  DisableInternetTime();
  restart(clearing, ClearDataAndQuit());
}

// What was under way when the data went, a purchase's last steps for one, may still save: that goes too.
Routine DontDestroy::ClearDataAndQuit() {
  DeleteAll();
  // The bundles are kept apart from the store, so they need a call of their own.
  bundleCache().clear();
  Cheats::instance->resetPanel->setActive(true);
  // Only this routine waits; the game keeps running under the cover, which gives late saves time
  // to arrive before the second removal.
  co_await seconds(10);
  DeleteAll();
  Cheats::instance->resetPanel->setActive(false);
  engine().requestQuit();
}

// Text that does not parse shows the warning and leaves the date set earlier in force. On success
// currentDateTime takes the parsed UTC time, while questDateTimeFake keeps the text just as it was
// typed.
void DontDestroy::SetQuestDateTime() {
  const auto parsed = deviceClock().parseToUtc(questDateTime->text());
  correct->setActive(parsed.has_value());
  wrong->setActive(!parsed);
  if (!parsed) return;
  currentDateTime = *parsed;
  questDateTimeFake = questDateTime->text();
  logInfo("Quests now go by {}", currentDateTime.isoFormat());
}

}  // namespace tessara
