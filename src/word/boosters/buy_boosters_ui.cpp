/*
 * Trades gems for one booster, or opens the store when the gems fall short. BuyBoost settles the
 * balances first and only then starts the icon, the sound and the last reports, so the purchase
 * never waits for the flight. curBooster and particle must be set before the first tap.
 */
#include "word/boosters/buy_boosters_ui.h"

#include "analytics/analytics_handler.h"
#include "analytics/events_helper.h"
#include "core/audio/audio_manager.h"
#include "core/state/game_constants.h"
#include "core/state/rewards.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "word/boosters/booster_facts.h"
#include "word/boosters/word_buy_particle.h"
#include "word/screen/word_gui.h"

namespace tessara {

void BuyBoostersUI::BuyBoost() {
  using Quest = QuestManager::AllQuests;
  const BoosterFacts& booster = factsOf(curBooster);
  // A balance equal to the price is enough: it buys the booster and leaves 0 gems.
  if (GameConstants::Gems < booster.price) return OpenStore();

  analytics().LogFirebaseEvent_ButtonTap("buy");
  openStoreOnce = false;
  GameConstants::Gems -= booster.price;
  QuestManager::AddProgressForTask(Quest::SPEND_GEMS_RANGE, booster.price);
  EventsHelper::LogResourcesEventSink("gems", booster.price);
  creditReward(booster.reward, 1);
  QuestManager::AddProgressForTask(Quest::PURCHASE_MAGICAL_BOOSTER, 1);
  QuestManager::AddProgressForTask(Quest::PURCHASE_BOOSTER, 1);
  EventsHelper::LogResourcesEventSource(booster.name, 1, EventsHelper::AllRewardSources::BUY_IN_WORD_GAME);

  particle->SendParticleToEnd();
  WordGui::instance->UpdateHints();
  AudioManager::PlayOneShot(Sound::BUYFURNITURE);
  // These reports follow the balance changes, so they carry the new totals: 120 gems and a price
  // of 50 report 70.
  analytics().LogFirebaseEvent_Sink(ESourceItemType::gem, booster.price, GameConstants::Gems);
  analytics().LogFirebaseEvent_Source(booster.item, 1, false, balanceOf(booster.reward));
}

void BuyBoostersUI::OpenStore() {
  analytics().LogFirebaseEvent_ButtonTap("buy.store");
  AudioManager::PlayOneShot(Sound::BUTTON);
  // Further taps still sound and are logged, but load no second store until a purchase or
  // onDisable clears the flag.
  if (!std::exchange(openStoreOnce, true)) scenes().loadAdditive("Store");
}

}  // namespace tessara
