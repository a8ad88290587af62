/*
 * Offers, doubles and pays the gifts that stars have unlocked, for the day and the week alike.
 * ShowRewardsDaily offers one daily gift at a time and turns to the weekly ones when no daily gift
 * waits. What is on offer lies in the track's stored `waiting` list, which the claim methods read
 * back and pay between BeginClaim and FinishClaim. A watched video only raises the track's
 * multiplier, so the doubled amount is paid at the claim and not before.
 */
#include "analytics/analytics_handler.h"
#include "engine/prelude.h"
#include "rewards/quests/gift_status.h"
#include "rewards/quests/quest_button.h"
#include "rewards/quests/quest_ui.h"
#include "rewards/quests/star_tiers.h"
#include "rewards/tiles/gift_rewards_info.h"
#include "rewards/tiles/room_gifts.h"
#include "rooms/reward_tables/room_payout.h"
#include "shop/ads/mobile_ad_handler.h"

namespace tessara {
namespace {

using Kind = RewardH::AllRewards;

constexpr int kStarsOfFullDay = QuestManager::dailyQuestsCoutMax * QuestManager::kStarsPerTask;
constexpr int kStarsOfFullWeek = 7 * kStarsOfFullDay;
constexpr std::array kBoxNames{"bronze", "silver", "gold"};

// A kind without a row here is not paid by pay(), so a new kind in a tier table needs a row too.
constexpr std::pair<Kind, ERewardType> kPayables[] = {{Kind::GEMS, ERewardType::Gems},
                                                      {Kind::GLOVES, ERewardType::Bulb},
                                                      {Kind::HAMMER, ERewardType::Shuffle},
                                                      {Kind::FIREWORK, ERewardType::Glass}};

// The multiplied amount is both credited and counted for quests: 25 gems at multiplier 2 make 50.
// The flag sent with the payment is true just for a doubled gift.
void pay(const QuestGift& gift, int multiplier) {
  for (const auto& [kind, reward] : kPayables) {
    if (gift.kind != static_cast<int>(kind)) continue;
    payRoomReward(reward, gift.amount * multiplier, multiplier == 2);
    countEarnedForQuests(reward, gift.amount * multiplier);
    flyInGift(reward, gift.amount, 0.1f);
  }
}

void clearTiles(const std::vector<Ref<Node>>& containers) {
  for (const auto& container : containers) {
    container->destroyChildren();
    container->parent()->setActive(false);
  }
}

// Gifts beyond the containers get no tile.
void placeTiles(const std::vector<Ref<Node>>& containers, const std::vector<QuestGift>& gifts) {
  for (size_t i = 0; i < std::min(containers.size(), gifts.size()); ++i) {
    containers[i]->parent()->setActive(true);
    Node& tile = containers[i]->instantiate("Gift Tile", buildGiftRewardsInfo);
    // buildGiftRewardsInfo shrinks its drawing to a quarter, so 4 brings it back to full size: 1/4
    // * 4 = 1.
    tile.setScale(4);
    tile.require<GiftRewardsInfo>().UpdateGift(gifts[i].kind, gifts[i].amount, true);
  }
}

}  // namespace

void QuestUI::ClearReward() { clearTiles(rewardContainers); }

// One daily gift at a time, and the weekly ones only after the last.
void QuestUI::ShowRewardsDaily() {
  const StarTiers& tiers = rewardsDailyQuests;
  ClearReward();
  for (int tier = 0; tier < StarTiers::kCount; ++tier)
    if (tiers.Reached(tier) && tiers.Claimed(tier)) daily.chests[tier]->MarkUnlocked();
  if (daily.chests.back()->isUnlocked && tiers.stars >= kStarsOfFullDay) lastDailyClaimed = true;

  // A daily tier stays unclaimed until the player claims it, so a screen left early finds it due
  // again. The list is replaced and not extended, which keeps such a repeat from adding the gift
  // twice. With 60 stars and nothing claimed, Due gives tiers 0 and 1, and tier 0 is offered
  // first.
  if (const std::vector<int> due = tiers.Due(); !due.empty()) {
    daily.shownTier = due.front();
    tiers.waiting.set({tiers.tiers[daily.shownTier].Gift()});
    UnlockChest(daily, daily.shownTier);
  }
  const std::vector<QuestGift> gifts = tiers.waiting.get();
  if (gifts.empty())
    ShowRewardsWeekly();
  else
    OfferGifts(daily, gifts);
}

// A weekly tier counts as claimed once it is shown, so its gift joins those that still wait.
void QuestUI::ShowRewardsWeekly() {
  const StarTiers& tiers = rewardsWeeklyQuests;
  std::vector<QuestGift> gifts = tiers.waiting.get();
  // Stays -1 when the gifts are left over from an earlier showing; BeginClaim then has no tier to
  // mark or report.
  weekly.shownTier = -1;
  for (const int tier : tiers.Due()) {
    gifts.push_back(tiers.tiers[tier].Gift());
    tiers.SetClaimed(tier, true);
    weekly.shownTier = tier;
  }
  for (int tier = 0; tier < StarTiers::kCount; ++tier)
    if (tiers.Reached(tier)) weekly.chests[tier]->MarkUnlocked();

  if (!gifts.empty()) {
    tiers.waiting.set(gifts);
    UnlockChest(weekly, tiers.HighestReached());
    OfferGifts(weekly, gifts);
    rewardPanel->setActive(true);
  }
  if (isGiftUnlocking) return;
  if (lastDailyClaimed) ShowHidedailyCompleted(true);
  if (tiers.stars >= kStarsOfFullWeek) ShowHideWeeklyCompleted(true);
}

void QuestUI::UnlockChest(const Track& track, int tier) {
  isGiftUnlocking = true;
  track.chests[tier]->UnlockSequence();
}

void QuestUI::OfferGifts(const Track& track, const std::vector<QuestGift>& gifts) {
  analytics().LogFirebaseEvent_Impression(fmt::format("{}.reward.panel", track.tiers->name));
  // The track is recognised by its address, so callers must pass the member itself: a copy would
  // hide both sets of buttons.
  for (const Track* each : {&daily, &weekly}) each->claimButtons->setActive(each == &track);
  placeTiles(rewardContainers, gifts);
}

void QuestUI::ClaimReward() {
  BeginClaim(daily);
  // Only gems are paid from this list, which fits the daily tiers, all of them GEMS.
  for (const QuestGift& gift : rewardsDailyQuests.waiting.get()) {
    if (gift.kind != static_cast<int>(Kind::GEMS)) continue;
    pay(gift, daily.rewardMultiplier);
    QuestManager::instance->CheckIfAnyQuestIsCompleted();
  }
  FinishClaim(daily);
}

void QuestUI::ClaimRewardWeekly() {
  BeginClaim(weekly);
  for (const QuestGift& gift : rewardsWeeklyQuests.waiting.get()) pay(gift, weekly.rewardMultiplier);
  FinishClaim(weekly);
}

void QuestUI::BeginClaim(const Track& track) {
  analytics().LogFirebaseEvent_ButtonTap("claim");
  if (track.shownTier < 0) return;
  track.tiers->SetClaimed(track.shownTier, true);
  const QuestManager& quests = *QuestManager::instance;
  analytics().LogFirebaseEvent_QuestBoxReceived(
      track.tiers->name, kBoxNames[track.shownTier], std::to_string(track.tiers->tiers[track.shownTier].rewardAt),
      std::to_string(QuestManager::DailyQuestStars), std::to_string(QuestManager::WeeklyQuestStars),
      fmt::to_string(quests.GetRemainingTimeDaily()), fmt::to_string(quests.GetRemainingTimeWeekly()));
}

// Must come after the payment, since it empties the list and resets the multiplier that the claim
// methods read. The empty list also keeps a second claim from paying the same gifts again.
void QuestUI::FinishClaim(Track& track) {
  for (const auto& chest : track.chests) {
    chest->UpdateState();
    chest->HideGiftAnimator();
  }
  track.tiers->waiting.set({});
  rewardPanel->setActive(false);
  track.rewardMultiplier = 1;
  track.doubleRewardButton->setActive(true);
  watchingAdFor = nullptr;
  PlayButtonSound();
  Rebuild();
  QuestButton::Refresh();
}

void QuestUI::WatchAdFor(Track& track) {
  // Noted before the video starts, because AdSuccess has no argument to tell it which track to
  // double.
  watchingAdFor = &track;
  analytics().LogFirebaseEvent_ButtonTap("watch.ads");
  const auto& ads = MobileAdHandler::instance;
  if (ads && ads->RewardedVideoAvailable()) return ads->ShowRewardedVideo();
  if (ads) ads->TriggerEventRewardedVideo();
  ShowHideNoads(true);
}

void QuestUI::AdSuccess() {
  // Taking the pointer out makes a second report do nothing until another video is asked for.
  Track* track = std::exchange(watchingAdFor, nullptr);
  if (!track) return;
  for (GiftRewardsInfo* tile : scenes().findAll<GiftRewardsInfo>()) tile->DoubleReward();
  track->doubleRewardButton->setActive(false);
  track->rewardMultiplier = 2;
}

void QuestUI::ShowRewardDetails(const Track& track, int tier) {
  if (showingUnlockAnimation) return;
  analytics().LogFirebaseEvent_ButtonTap(fmt::format("{}.reward.details", track.tiers->name));
  analytics().LogFirebaseEvent_Impression(fmt::format("{}.reward.details.panel", track.tiers->name));
  PlayButtonSound();
  clearTiles(rewardContainersDetails);
  detailsPanel->setActive(true);
  placeTiles(rewardContainersDetails, {track.tiers->tiers[tier].Gift()});
}

}  // namespace tessara
