/*
 * Runs the clock behind the daily deals and decides when a period ends. A fetched web time starts
 * a clock that is then advanced every second. When that clock reaches the period's end, the time
 * is fetched again, and only this second answer closes the period and draws new offers. Claims and
 * offer indexes live in the store under a key for each slot, so they outlast a restart.
 */
#include "shop/daily_deals/daily_rewards_manager.h"

#include "core/framework/persistent.h"
#include "core/time/web_clock.h"
#include "engine/base/random.h"
#include "engine/io/clock.h"
#include "engine/io/store.h"
#include "shop/daily_deals/daily_offers.h"
#include "shop/daily_deals/daily_rewards_ui.h"

namespace tessara {
namespace {

constexpr int kPeriodHours = 8;

std::string indexKey(int slot) { return fmt::format("CurrentReward{}Index", slot); }
std::string stampKey(int slot) { return fmt::format("reward{}", slot); }

// On a device that knew the once-a-day deals, today's stay until midnight at the latest.
DateTime firstPeriodEnd(DateTime now) {
  // The stored day is compared as text, with day, month and year run together unpadded. Any other
  // day returns now, which Schedule treats as a period already over, so new deals are drawn at
  // once.
  if (DailyRewardsManager::lastOpenedDateTime != fmt::format("{}{}{}", now.day(), now.month(), now.year())) return now;
  const DateTime midnight = now.date().addDays(1);
  // At 10:00 the old deals stay until 18:00, at 20:00 only until midnight.
  return (midnight - now).hours() >= kPeriodHours ? now.addHours(kPeriodHours) : midnight;
}

}  // namespace

void DailyRewardsManager::onCreate() { becomePersistentInstance(instance, *this); }

void DailyRewardsManager::onFrame() {
  if (receivedTimeFromInternet && timeToRefreshRewards().ticks <= 0) GetInternetTime();
}

void DailyRewardsManager::onFocus(bool focused) {
  // The first focus event only sets the flag, as onFirstFrame starts the first fetch. Later, the
  // time spent away makes the ticking clock unreliable, so claims that need the web time wait for
  // a new answer.
  if (!std::exchange(initialised, true) || !focused) return;
  receivedTimeFromInternet = false;
  restart(fetching, Fetch());
}

void DailyRewardsManager::GetInternetTime() {
  // onFrame asks again in each frame after the period's end, so a running fetch must be left
  // alone.
  if (!fetching.running()) fetching = start(Fetch());
}

Routine DailyRewardsManager::Fetch() {
  // A failed fetch goes through the five-second wait and tries again until a time arrives.
  // Meanwhile receivedTimeFromInternet stays false.
  for (;; co_await seconds(5)) {
    const WebClockFetch fetch;
    co_await fetch.finished();
    receivedTimeFromInternet = fetch.utc().has_value();
    if (!receivedTimeFromInternet) continue;
    currentInternetTime = useLocalTime ? deviceClock().localNow() : *fetch.utc();
    // One repeating tick is enough for all fetches. A second one would make the clock run at
    // double speed.
    if (!isInvoking("AddTime"))
      invokeRepeating("AddTime", 1, 1, [this] { currentInternetTime = currentInternetTime.addSeconds(1); });
    co_return Schedule(currentInternetTime);
  }
}

void DailyRewardsManager::Schedule(DateTime now) {
  const auto stored = parseDate(nextRefreshDateTimeString.get());
  // The end stored earlier wins over the one in memory, which serves only when the text cannot be
  // parsed.
  nextRefreshTime = HasNewRewardSystem == 0 ? firstPeriodEnd(now) : stored ? stored->time : nextRefreshTime;
  HasNewRewardSystem = 1;
  const TimeSpan period = twoMinutesTimer ? TimeSpan::fromMinutes(2) : TimeSpan::fromHours(kPeriodHours);
  const bool ended = nextRefreshTime <= now;
  // The new period counts from now and not from the old end: with an end at 16:00 first noticed at
  // 16:05, the next one is 00:05.
  if (ended) nextRefreshTime = now + period;
  HoldPeriod(now, period);
  // Stored only after HoldPeriod, so that the saved end matches the stamps it may have rewritten.
  nextRefreshDateTimeString = nextRefreshTime.format();
  if (!ended) return;
  // The draw comes before the scene is reopened, because its cards read the indexes while they are
  // built.
  ForceRefreshDeals();
  if (DailyRewardsUI::instance) DailyRewardsUI::instance->RefreshDealsAtMidnight();
}

// A period end further off than a period, from a clock that was set back, is brought to one period from now; the slots
// taken in this period stay taken.
void DailyRewardsManager::HoldPeriod(DateTime now, TimeSpan period) {
  // The old text must be taken before the end moves, since it is what tells this period's stamps
  // from older ones.
  const std::string was = nextRefreshTime.format();
  nextRefreshTime = heldEnd(nextRefreshTime, now, period);
  for (const int slot : {1, 2, 3})
    if (store().getText(stampKey(slot)) == was) ClaimReward(slot);
}

std::string DailyRewardsManager::GetTimeRemainingForNextReward() const {
  if (!receivedTimeFromInternet || !web().reachable()) return "";
  return countdownText(timeToRefreshRewards());
}

int DailyRewardsManager::CurrentRewardIndex(int slot) { return store().getInt(indexKey(slot)); }

bool DailyRewardsManager::CanClaimReward(int slot) const {
  // Without a web time nextRefreshTime may not be the current period's end, so the answer is
  // reliable only after Schedule has run.
  return store().getText(stampKey(slot)) != nextRefreshTime.format();
}

void DailyRewardsManager::ClaimReward(int slot) { store().setText(stampKey(slot), nextRefreshTime.format()); }

void DailyRewardsManager::ClearClaims() {
  for (const int slot : {1, 2, 3}) store().setText(stampKey(slot), "");
}

void DailyRewardsManager::GenerateRandomRewardsBasedOnProbability() {
  for (const int slot : {1, 2, 3}) store().setInt(indexKey(slot), drawDailyOffer(slot, rng()));
}

void DailyRewardsManager::ForceRefreshDeals() {
  // Stamps need no clearing here: they carry the old period's end and no longer match.
  newDealsAvailable = true;
  GenerateRandomRewardsBasedOnProbability();
}

}  // namespace tessara
