/*
 * Handles the offers around a finished level: an ad for extra gems or coins, the purchase that
 * removes ads, and the piggy bank button. CheckForLevelEndWinReward loads the two reward ladders
 * and LevelEndWinRewardUIUpdate offers today's rungs; a click starts the ad, OnWatchAdSucessful
 * pays, and the okay button releases the held counters. The hold on the coins is shared with the
 * level's own payment. The piggy button compares the amount it last showed with the present one to
 * choose between a hop and a shake.
 */
#include "word/levels/kivo_game_level_manager.h"
#include "word/screen/word_gui.h"

#include "analytics/analytics_handler.h"
#include "analytics/config/firebase_remote_config_handler.h"
#include "core/audio/audio_manager.h"
#include "core/effects/stored_counter.h"
#include "core/effects/ui_particle_handler.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "core/time/date_time_handler.h"
#include "engine/base/strings.h"
#include "engine/io/clock.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/surcharge/level_end_rewards_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/piggy/piggy_bank_manager.h"
#include "shop/piggy/ui_piggy_bank_handler.h"
#include "shop/store/orders.h"
#include "word/screen/level_end_rules.h"

namespace tessara {
namespace {

// The number of rewards paid today doubles as the index of the next rung. Being stored, it
// survives a restart of the game.
constexpr StoredInt gemsRewardsToday{"ABLevelEndGemsRewardCounter"};
constexpr StoredInt coinsRewardsToday{"ABLevelEndCoinsRewardCounter"};
constexpr const char* kRewardDay = "ABLevelEndCoinsGemsRewardDT";

// Compares dates without the time of day. A stored 3 May restarts the ladders on 4 May; if the
// device's clock goes back to 2 May, the stored day is the later one and the counts stay.
void restartLaddersEachDay() {
  const DateTime today = deviceClock().localNow().date();
  if (DateTimeHandler::GetDateTimeData(kRewardDay).date() >= today) return;
  DateTimeHandler::SetDateTimeData(kRewardDay, today);
  gemsRewardsToday = 0;
  coinsRewardsToday = 0;
}

// With the ladder {5, 10, 15}, one reward paid today gives 10, and three give no offer. An empty
// ladder gives none from the start.
std::optional<int> rungOf(const std::vector<int>& ladder, int paidToday) {
  if (paidToday < 0 || paidToday >= countOf(ladder)) return {};
  return ladder[paidToday];
}

void showGain(Text& label, int amount) { label.setText(fmt::format("+{}", amount)); }

}  // namespace

void WordGui::CheckForLevelEndWinReward() {
  const int level = GameConstants::OriginalLevel;
  // With _version_2_7_1 the offers begin at level 6 and leave out challenge levels; otherwise they
  // begin at level 2.
  if (analytics()._version_2_7_1 ? level < 6 || GameConstants::IsChallengeLevel() : level < 2) return;
  RewardLadders ladders = RewardLadders::parse(FirebaseRemoteConfigHandler::ABLevelEndRewards());
  gemsRewards = std::move(ladders.gems);
  coinRewards = std::move(ladders.coins);
  // Must come before the update, which picks the rungs by these counts.
  restartLaddersEachDay();
  LevelEndWinRewardUIUpdate();
}

void WordGui::LevelEndWinRewardUIUpdate() {
  const int level = GameConstants::OriginalLevel;
  std::optional<int> gems, coins;
  // Taking either reward ends both offers on this screen, so the update after a payment finds no
  // rung and falls back to the plain title.
  if (!seenGemsReward && !seenCoinsReward) {
    gems = rungOf(gemsRewards, gemsRewardsToday);
    coins = rungOf(coinRewards, coinsRewardsToday);
  }
  // With both rungs open, _version_2_7_1 keeps just one: level 8 drops the coins and offers gems,
  // level 9 drops the gems and offers coins.
  if (gems && coins && analytics()._version_2_7_1) (level % 2 == 0 ? coins : gems).reset();

  // The small buttons serve a pair of offers, the large ones a single offer, so at most one of
  // these three is shown.
  smallButtonRewardButtonsContainer->setActive(gems && coins);
  largeButtonRewardGemsRectElement->setActive(gems && !coins);
  largeButtonRewardCoinsRectElement->setActive(coins && !gems);
  if (!gems && !coins) {
    levelCompleteTextElement->setTerm("levelComplete");
    levelCompleteWinDialogRect->position = normalPosition;
    return;
  }
  const int shown =
      KivoGameLevelManager::IsEventLevel() ? KivoGameLevelManager::Instance->WordGameLevelNumber() : level;
  levelCompleteTextElement->setText(replaceAll(DontDestroy::Translate("levelXComplete"), "XX", std::to_string(shown)));
  levelCompleteWinDialogRect->position = rewardActivePosition;
  if (gems) gemsContainerRectElement->setActive(true);
  // An offer that isn't made counts as 0. Its labels then read "+0", but they sit on buttons
  // hidden above.
  currentGemsReward = gems.value_or(0);
  currentCoinsReward = coins.value_or(0);
  showGain(*smallButtonRewardGemsTextElement, currentGemsReward);
  showGain(*largeButtonRewardGemsTextElement, currentGemsReward);
  showGain(*smallButtonRewardCoinsTextElement, currentCoinsReward);
  showGain(*largeButtonRewardCoinsTextElement, currentCoinsReward);
}

// The choice and the flag are set before the ad starts, because OnWatchAdSucessful reads both.
void WordGui::OnClickLeveEndRewardButton(int index) {
  rewardIndex = index;
  rewardActive = true;
  analytics().LogFirebaseEvent_ButtonTap(index == kGemsReward ? "gemsAd" : "coinsAd");
  if (auto& ads = MobileAdHandler::instance) ads->ShowRewardedVideo();
}

void WordGui::OnWatchAdSucessful() {
  // Lowering the flag while testing it makes one click pay at most once.
  if (!std::exchange(rewardActive, false)) return;
  winPanelCoinRectElement->setActive(rewardIndex == kCoinsReward);
  winPanelGemsRectElement->setActive(rewardIndex == kGemsReward);
  if (rewardIndex == kCoinsReward)
    PayCoinsReward();
  else
    PayGemsReward();
  winPanelRectElement->setActive(true);
  LevelEndWinRewardUIUpdate();
}

void WordGui::PayCoinsReward() {
  seenCoinsReward = true;
  // Moves to the next rung for later levels of the same day.
  coinsRewardsToday += 1;
  // The new hold exists before the assignment lets go of the one from PayLevelCoins, so the
  // counter isn't free in between.
  coinsAwaitingFlight = counterOf(*coinTextElement).hold();
  GameConstants::Coins += currentCoinsReward;
  // Raised by the same amount as Coins, so the gap between them remains what the level itself
  // paid: 520 and 500 become 550 and 530 after a reward of 30.
  GameConstants::OldCoins += currentCoinsReward;
  showGain(*winPanelCoinsTextElement, currentCoinsReward);
  if (auto& surcharges = LevelEndRewardsManager::instance) surcharges->AddOnFurnitureCost(currentCoinsReward);
  QuestManager::AddProgressForTask(QuestManager::AllQuests::EARN_MONEY, currentCoinsReward);
  analytics().LogFirebaseEvent_Impression("coinsAdReward.panel");
  analytics().LogFirebaseEvent_Source(ESourceItemType::coin, currentCoinsReward, true, GameConstants::Coins);
}

void WordGui::PayGemsReward() {
  seenGemsReward = true;
  gemsRewardsToday += 1;
  // Taken before Gems changes, so the label keeps the old amount until the notice is closed.
  gemsAwaitingFlight = counterOf(*gemTextElement).hold();
  GameConstants::Gems += currentGemsReward;
  showGain(*winPanelGemsTextElement, currentGemsReward);
  QuestManager::AddProgressForTask(QuestManager::AllQuests::EARN_GEMS, currentGemsReward);
  analytics().LogFirebaseEvent_Impression("gemsAdReward.panel");
  analytics().LogFirebaseEvent_Source(ESourceItemType::gem, currentGemsReward, true, GameConstants::Gems);
}

void WordGui::OnClickOkayLeveEndRewardButton() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  LogNoticeClosed();
  ParticleHandler->ShowParticle(rewardIndex == kGemsReward ? ERewardType::Gems : ERewardType::Coins, 5);
  gemsAwaitingFlight.reset();
  // While coinsEarned is above 0 the level's own coins still wait for FlyEarnedCoins, and that
  // releases the hold. On an event level it is 0, so the reward's hold ends here.
  if (coinsEarned <= 0) coinsAwaitingFlight.reset();
  // Cleared after ShowParticle, which needs the index to choose gems or coins.
  rewardIndex = -1;
  rewardActive = false;
  winPanelRectElement->setActive(false);
}

// Asks once whether an order can be placed, so the loading sign, the hold on adverts and the order
// go by the same answer. The back button is hidden in both cases; a failed order or the okay on a
// notice brings it back.
void WordGui::ActiveLoadingPanel() {
  analytics().LogFirebaseEvent_ButtonTap("buy.removeAds");
  const bool ordering = canPlaceOrder();
  backButtonObject->setActive(false);
  loadingObject->setActive(ordering);
  holdAdvertsForOrder(ordering);
  if (ordering) return placeOrder(EStoreItemType::removeAds, {this, [this](bool paid) { OnClickRemoveAd(paid); }});
  noInternetStoreObject->setActive(true);
  AudioManager::PlayOneShot(Sound::BUTTON);
  analytics().LogFirebaseEvent_Impression("no.network.panel");
}

void WordGui::OnClickRemoveAd(bool didSucceed) {
  loadingObject->setActive(false);
  // After a success the back button stays hidden until the player closes the purchase popup.
  backButtonObject->setActive(!didSucceed);
  if (!didSucceed) return analytics().LogFirebaseEvent_IAPFailed(EStoreItemType::removeAds);
  GameConstants::NoAdsPurchased = 1;
  youPurchasedNoAdsPopup->setActive(true);
  adButtonObject->setActive(false);
  analytics().LogFirebaseEvent_Source(ESourceItemType::removeAds, 1, false, 1);
  analytics().LogFirebaseEvent_IAP(EStoreItemType::removeAds);
  analytics().LogFirebaseEvent_Impression("removeAds.panel");
}

void WordGui::OnClickOkayRemoveAdPurchasedObject() {
  youPurchasedNoAdsPopup->setActive(false);
  OnClickOkayNoInternetObject();
}

void WordGui::OnClickOkayNoInternetObject() {
  LogNoticeClosed();
  loadingObject->setActive(false);
  noInternetStoreObject->setActive(false);
  backButtonObject->setActive(true);
  AudioManager::PlayOneShot(Sound::BUTTON);
}

void WordGui::StartPiggy() {
  // MovePiggyText lifts the label by 20. Reading the position during that hop would make the
  // raised place the new resting place.
  if (!piggyTextRoutine.running()) startPositionPiggyText = piggyBankGemsText->node().position;
  const auto& piggy = PiggyBankManager::Instance;
  treasureChestActive = piggy && piggy->PiggyBankActive();
  if (treasureChestActive) {
    piggyIconEmptyImage->picture = piggy->GetPiggyIconEmptySprite();
    piggyIconImage->picture = piggy->GetPiggyIconSprite();
  }
  piggyBankButton->setActive(treasureChestActive);
  ShowHidePiggyBank();
}

void WordGui::ShowHidePiggyBank() {
  if (!treasureChestActive) return;
  piggyBankGemsText->node().position = startPositionPiggyText;
  const int value = GameConstants::PiggyGemsShown();
  const int last = GameConstants::LastButtonGemsPiggyBank;
  // Looks at the amount last shown, not the new one. With a maximum of 400, going from 380 to 400
  // still hops and counts up; the next visit finds 400 and shakes.
  const bool wasFull = last >= GameConstants::PiggyMaxValue();
  theme::Counter& counter = counterOf(*piggyBankGemsText);
  // The smaller of the two keeps a number from counting down: after 150 was shown and 20 remain,
  // it starts at 20. From 100 to 133 it starts at 100 and the hop lets it rise.
  counter.startFrom(wasFull ? last : std::min(last, value));
  if (wasFull)
    restart(piggyShakeRoutine, ShakePiggy());
  else if (last < value)
    restart(piggyTextRoutine, MovePiggyText(counter.hold()));
  // Saved last, since the choice above needs the earlier amount.
  GameConstants::LastButtonGemsPiggyBank = value;
}

void WordGui::ShowPiggyAmount(int gems) {
  const bool full = gems >= GameConstants::PiggyMaxValue();
  fullPiggyBankButton->setActive(full);
  unfillPiggyBankButton->setActive(!full);
  if (full)
    piggyBankGemsText->setTerm("full");
  else
    piggyBankGemsText->setNumber(gems);
}

// The number rises at the top of the hop.
Routine WordGui::MovePiggyText(std::shared_ptr<void> rising) {
  co_await until([] { return !DontDestroy::Loading(); });
  Node& label = piggyBankGemsText->node();
  // A hop cut off halfway leaves the label raised, so its tween is stopped and the position
  // restored before the new one starts.
  tween::kill(label);
  label.position = startPositionPiggyText;
  co_await tween::moveY(label, startPositionPiggyText.y - 20, 0.3f).delay(0.5f);
  // Drops the hold taken in ShowHidePiggyBank. As a parameter it lives in the coroutine's frame,
  // so it is also given up if the routine is destroyed before this point.
  rising.reset();
  co_await tween::moveY(label, startPositionPiggyText.y, 0.3f);
}

Routine WordGui::ShakePiggy() {
  co_await until([] { return !DontDestroy::Loading(); });
  // Shakes only if the flag was down, and raises it in the same step, so later calls leave at once
  // while it stays up.
  if (std::exchange(PiggyBankManager::Instance->PiggyShake, true)) co_return;
  piggyShakeSequence.kill();
  tween::kill(piggyBankGemsText->node());
  piggyShakeSequence = tween::sequence(this);
  // Seven moves of 0.1 seconds take 0.7 in all. The offsets count from one fixed x and so don't
  // add up, and the closing 0 ends on that x.
  for (const int offset : {-10, 10, -10, 10, -10, 10, 0})
    piggyShakeSequence.append(tween::moveX(*piggyRectElement, startPositionPiggyText.x + offset, 0.1f));
}

void WordGui::OnClickPiggyButton() {
  analytics().LogFirebaseEvent_Impression("panel", false);
  analytics().LogFirebaseEvent_ButtonTap("piggy");
  AudioManager::PlayOneShot(Sound::BUTTON);
  piggyBankHandler->OnEnterAnimation();
}

}  // namespace tessara
