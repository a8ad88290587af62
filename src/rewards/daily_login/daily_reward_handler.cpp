/*
 * Decides whether the daily gift is due, draws it, pays it and stores when the next one falls.
 * Enabling the component starts GetInternetTime, which gets the time and then either closes
 * without a gift or goes on to Present; the claim handlers pay when the player presses. The drawn
 * index and its collected flag are stored in GameConstants, so the gift that was shown is the one
 * that is paid. A claim relies on currentDateTimeAll, which the check has filled before a gift can
 * be on screen.
 */
#include "rewards/daily_login/daily_reward_handler.h"

#include <fmt/ranges.h>

#include "analytics/analytics_handler.h"
#include "cloud/reminders/kivo_notification_handler.h"
#include "core/developer/update_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "core/state/kivo_player_prefs.h"
#include "core/time/date_time_handler.h"
#include "core/time/web_clock.h"
#include "engine/io/clock.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/tiles/gift_details.h"
#include "rewards/tiles/room_gifts.h"
#include "rooms/reward_tables/room_payout.h"
#include "rooms/screen/ui_manager.h"
#include "shop/ads/mobile_ad_handler.h"

namespace tessara {
namespace {

constexpr StoredInt dailyLoginInit{"dailyLoginInit"};
constexpr int kLastDayChoices = 3;

std::string typeKey(int day) { return fmt::format("dailyRewardType{}", day); }
std::string countKey(int day) { return fmt::format("dailyRewardCount{}", day); }

// The first levels draw only from the start of the pool.
int drawBound(int level, int poolSize) {
  if (level >= 4 && level <= 6) return 2;
  return level >= 7 && level <= 9 ? 3 : poolSize;
}

// Never the same twice in a row, except that a gift which was seen and not claimed comes back.
int pick(const StoredInt& last, const StoredFlag& collected, int bound, int listSize) {
  // There must be at least two values to draw from, or the loop would never end once last holds
  // the only one.
  int drawn = 0;
  do drawn = rng().range(0, bound);
  while (drawn == last);
  // With 1 stored and unclaimed, a draw of 2 is dropped and 1 comes back; once claimed, 2 replaces
  // it. The stored index is tested against the list and not the bound, so an unclaimed gift
  // survives a change of level.
  if (collected || last < 0 || last >= listSize) last = drawn;
  // False from here until PayTodaysGift sets it, which is what marks the gift as seen and
  // unclaimed.
  collected = false;
  return last;
}

const char* analyticsName(ERewardType kind) { return giftName(kind, {"shuffle", "bulb", "rocket", "gems"}); }

template <class List>
std::string joined(const List& list) {
  return list.empty() ? "na" : fmt::format("{}", fmt::join(list, "_"));
}

void reportDayOnce(const std::string& marker, int day) {
  if (KivoPlayerPrefs::GetInt(marker) == 1) return;
  KivoPlayerPrefs::SetInt(marker, 1);
  FirebaseHelper::LogEventWithParameter("dailyloginbonus_day", fmt::format("Day {}", day));
}

// The count holds the days already collected, so 7 is reported as day 8. It starts over with each
// milestone cycle, so the first event can recur, while the marker lets the second through once.
void reportMilestone(int collected) {
  if (collected != 7 && collected != 14 && collected != 21 && collected != 29) return;
  const int day = collected + 1;
  EventsHelper::LogEvent(fmt::format("complete_day{}", day));
  reportDayOnce(fmt::format("dailyloginbonus_day{}", day), day);
}

}  // namespace

void DailyRewardHandler::SetCollectedReward(int day, int rewardType, int rewardCount) {
  KivoPlayerPrefs::SetInt(typeKey(day), rewardType);
  KivoPlayerPrefs::SetInt(countKey(day), rewardCount);
}

int DailyRewardHandler::GetRewardTypeForDay(int day) { return KivoPlayerPrefs::GetInt(typeKey(day)); }
int DailyRewardHandler::GetRewardCountForDay(int day) { return KivoPlayerPrefs::GetInt(countKey(day)); }

void DailyRewardHandler::onEnable() {
  rewardNames.clear();
  rewardCount.clear();
  // Present waits on this flag, so a click left from an earlier activation would open the gift
  // without a press.
  buttonClicked = false;
  // Done once. Without a stored count the day of the weekly cycle is taken, so a DailyBonusCount
  // of 3 starts the milestone count at 3.
  if (dailyLoginInit == 0) {
    dailyLoginInit = 1;
    // A count that is already there came from the cloud.
    dailyLoginCollectedCount = KivoPlayerPrefs::GetInt(dailyLoginCollectedCount.key(), GameConstants::DailyBonusCount);
  }
  progressSlider->setValue(dailyLoginCollectedCount);
  EnableInternetTime();
}

void DailyRewardHandler::EnableInternetTime() {
  cancelInvoke("Retry");  // an earlier check's would restart this one under the player's finger
  restart(routine, GetInternetTime());
}

Routine DailyRewardHandler::GetInternetTime() {
  ResetPanel();
  // A video watched for an earlier gift must not double this one.
  amount = amountSpecial = 1;
  rewardAvailable = specialGiftCollected = false;
  const WebClockFetch fetch;
  co_await fetch.finished();
  const bool useLocalTime = DontDestroy::instance && DontDestroy::instance->TestMode;
  currentDateTimeAll = useLocalTime ? deviceClock().localNow() : fetch.local();
  // The retry does not end this pass: without a time GiftDue is false, so it goes on to
  // CloseWithoutGift.
  if (!currentDateTimeAll) invoke("Retry", 5, [this] { EnableInternetTime(); });

  co_await until([this] { return !notificationReminder->activeSelf(); });
  if (!GiftDue()) co_return CloseWithoutGift();
  // Used as an index into the seven tabs, so a stored count outside 0 to 6 has to be brought into
  // range.
  currnetDailyBonus = std::clamp<int>(GameConstants::DailyBonusCount, 0, kLastDay);
  co_await until(roomHudShowing);
  co_await Present();
}

bool DailyRewardHandler::GiftDue() const {
  if (!currentDateTimeAll || (UpdateManager::instance && UpdateManager::instance->rewardAvailable)) return false;
  // Compares dates and not hours: a claim on the 10th stores the 11th, and the gift is due from
  // the start of that day and stays due on later ones.
  return DateTimeHandler::GetDateTimeData("dailyBonus") <= currentDateTimeAll->date();
}

void DailyRewardHandler::PickTodaysGift() {
  using G = GameConstants;
  const auto reveal = [](GiftDetails& tile, const DailyBonusData& gift) {
    tile.Show(gift);
    tile.giftImage->picture = gift.elementImage;
    tile.node().parent()->setActive(true);
  };
  if (currnetDailyBonus < kLastDay) {
    const int size = countOf(dailyBonus);
    const int index = pick(G::DailyBonusRandom1, G::DailyBonusCollected1, drawBound(G::Level, size), size);
    return reveal(*giftContaienrGift1, at(dailyBonus, index));
  }
  // One index for both lists keeps the gems and the booster a fixed pair.
  const int index = pick(G::DailyBonusRandom2, G::DailyBonusCollected2, kLastDayChoices, kLastDayChoices);
  reveal(*giftContaienrGift1, at(dailyBonusReward1, index));
  reveal(*giftContaienrGift2, at(dailyBonusReward2, index));
}

void DailyRewardHandler::OnClickClaimButton() {
  GameConstants::dailyLoginCollectedBeforeQuest = true;
  if (currnetDailyBonus == 0) reportDayOnce("Day1LoginClaimed", 1);
  CloseTodaysGift();
  dailyLoginCollectedCount += 1;
  dailyLoginStreak += 1;
  QuestManager::AddProgressForTask(QuestManager::AllQuests::COLLECT_DAILY_LOGIN_BONUS, 1);
  // Has to come before the analytics below, since Credit fills the two lists that they report. A
  // milestone claimed in the same activation is already in them.
  PayTodaysGift();

  analytics().LogFirebaseEvent_DailyLogin(std::to_string(dailyLoginStreak), joined(rewardNames), joined(rewardCount));
  analytics().LogFirebaseEvent_ButtonTap("claim");
  analytics().LogFirebaseEvent_Impression("daily.login.panel", false);
  StoreNextDueDate();
  rewardAvailable = false;
  GameConstants::DailyBonusCount = (currnetDailyBonus + 1) % kDays;
  if (auto& room = UIManager::instance) room->DelayedCheckQuests();
  after(1, [this] { DelayUpdate(); });
}

void DailyRewardHandler::PayTodaysGift() {
  if (currnetDailyBonus < kLastDay) {
    GameConstants::DailyBonusCollected1 = true;
    // Takes the index that PickTodaysGift stored and draws nothing new. An amount of 5 is recorded
    // and paid as 10 after the video.
    const DailyBonusData& gift = at(dailyBonus, GameConstants::DailyBonusRandom1.get());
    SetCollectedReward(currnetDailyBonus, static_cast<int>(gift.rewardType), gift.amount * amount);
    return Credit(gift, amount, isBooster(gift.rewardType) ? amount : kGemIcons);
  }
  GameConstants::DailyBonusCollected2 = true;
  const int index = GameConstants::DailyBonusRandom2;
  const DailyBonusData &gems = at(dailyBonusReward1, index), &booster = at(dailyBonusReward2, index);
  // A kind that does not belong in its list pays nothing. The booster flies in as 2 icons, or 4
  // after the video, and is left out of the quest counts.
  if (gems.rewardType == ERewardType::Gems) Credit(gems, amount, gems.amount * amount);
  if (isBooster(booster.rewardType)) Credit(booster, amount, 2 * amount, false);
}

void DailyRewardHandler::StoreNextDueDate() const {
  const bool dueAtEveryCheck = DontDestroy::instance && DontDestroy::instance->EventTestMode;
  DateTimeHandler::SetDateTimeData("dailyBonus", currentDateTimeAll->date().addDays(dueAtEveryCheck ? -1 : 1));
  // Counted from the time of the check, so it can fall later than the gift: after a check at 21:00
  // the gift is due at midnight, and this at 21:00 the next day.
  DateTimeHandler::SetDateTimeData("dailyBonusNotification", currentDateTimeAll->addHours(24));
  KivoNotificationHandler::UpdateDailyBonusKeyValue();
}

void DailyRewardHandler::OnClickClaimSpecialButton() {
  // Copied because the end of the cycle sets the count to 0 below, and the loop still has to find
  // its milestone.
  const int collected = dailyLoginCollectedCount;
  analytics().LogFirebaseEvent_ButtonTap("claim");
  reportMilestone(collected);
  // Must run before that reset, as it compares the count with each milestone to show the reached
  // ones as opened.
  CloseMilestone();
  // Keeps Present from offering the same milestone again while the count has not moved on.
  LastdailyLoginCollected = collected;
  specialRewardAvailable = false;
  specialGiftCollected = true;
  if (collected >= allSpecialRewards.back().atDay) dailyLoginCollectedCount = 0;
  for (const auto& [atDay, gifts] : allSpecialRewards) {
    if (atDay != collected) continue;
    for (const DailyBonusData& gift : gifts)
      Credit(gift, amountSpecial, isBooster(gift.rewardType) ? gift.amount * amountSpecial : kGemIcons);
  }
}

void DailyRewardHandler::Credit(const GiftReward& gift, int multiplier, int icons, bool countsForQuests) {
  const ERewardType kind = gift.rewardType;
  if (!isGiftKind(kind)) return;
  const int value = gift.amount * multiplier;
  payRoomReward(kind, value, multiplier == 2);
  logRewardOrigin(kind, value, EventsHelper::AllRewardSources::DAILY_LOGIN);
  if (countsForQuests) countEarnedForQuests(kind, value);
  flyInGift(kind, icons, 0.1f);
  HandleRewardCount(analyticsName(kind), value);
}

void DailyRewardHandler::HandleRewardCount(const std::string& rewardName, int value) {
  // The two lists run in step by index: gems of 10 and then of 5 make one entry of 15.
  if (const auto known = std::ranges::find(rewardNames, rewardName); known != rewardNames.end()) {
    rewardCount[known - rewardNames.begin()] += value;
  } else {
    rewardNames.push_back(rewardName);
    rewardCount.push_back(value);
  }
}

void DailyRewardHandler::OnClickDoubleReward() {
  analytics().LogFirebaseEvent_ButtonTap("watch.ads");
  if (auto& ads = MobileAdHandler::instance) ads->ShowRewardedVideo();
}

void DailyRewardHandler::OnAdSucessful() {
  // Raises only the multiplier and the shown amounts. PayTodaysGift reads it at the claim, so the
  // video counts only if it ends before that.
  amount = 2;
  giftDobleClaimButton->setActive(false);
  giftContaienrGift1->DoubleGift();
  giftContaienrGift2->DoubleGift();
}

void DailyRewardHandler::OnAdSucessfulSpecial() {
  amountSpecial = 2;
  giftDobleClaimButtonSpecial->setActive(false);
  for (const auto& tile : specialTiles) tile->DoubleGift();
}

}  // namespace tessara
