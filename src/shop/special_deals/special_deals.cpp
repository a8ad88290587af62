/*
 * Drives the chain of timed deals. ProcessDeals counts a launch or opens the deal screen for a
 * deal that is due; the screen then calls StartDealReal, which stamps the start. From there a
 * timer calls GetDealStatus every second to work out expiry, countdown and buttons from that
 * stamp. Since the progress is in the store, a deal runs on while the app is closed. The first
 * frame also resets a finished chain for its next round.
 */
#include "shop/special_deals/special_deals.h"

#include "core/framework/persistent.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/io/clock.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "rewards/welcome_back/return_users_gift.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/ui_manager.h"
#include "shop/special_deals/special_deals_ui.h"

namespace tessara {
namespace {

DateTime now() { return deviceClock().localNow(); }
std::string startNow() { return deviceClock().stamp(deviceClock().utcNow()); }

// A missing room or UIManager is no obstacle, but the returning player's gift must be done and
// level 2 reached in either case.
bool mayOffer() {
  const auto& room = GameManager::instance;
  const bool rewardWaiting = room && room->Rewarded != 1 && room->RewardAvailable == 1;
  const bool roomCompleting = UIManager::instance && UIManager::instance->roomCompletePanel->activeSelf();
  return ReturnUsersGift::returningUsersGiftDone && GameConstants::Level >= 2 && !rewardWaiting && !roomCompleting;
}

bool isWaiting(const DealsInfo& deal) { return !deal.dealExpired() && deal.dealStartTime().empty(); }

// `part` counts from 0 here, as an index into the lists, whereas partMarker counts from 1.
bool boughtAtEitherPrice(const DealsInfo& deal, int part) {
  return markerSet(deal.conditionForSkippingThisDeal, part) || markerSet(deal.conditionForSkippingThisDealOnLoop, part);
}

bool allSet(const std::vector<std::string>& markers) {
  // all_of is true for an empty list, which would make each full-price deal count as skipped, so
  // emptiness is ruled out first.
  return !markers.empty() &&
         std::ranges::all_of(markers, [](const std::string& key) { return store().getInt(key) == 1; });
}

// Whole days go, and the seconds are set.
TimeSpan shortened(TimeSpan span, int seconds) {
  // 24 hours are one whole day and no hours, so with 120 seconds they shrink to two minutes.
  return TimeSpan::fromSeconds(span.hours() * 3600 + span.minutes() * 60 + seconds);
}

}  // namespace

void SpecialDeals::onCreate() { becomePersistentInstance(instance, *this); }

void SpecialDeals::onFirstFrame() {
  DealPanelWillShowUp = false;
  gameLaunchCountDeals += 1;
  invokeRepeating("GetStatusCoroutine", 1, 1, [this] { GetDealStatus(CurrentIndex()); });
  if (DontDestroy::instance && DontDestroy::instance->TestMode) {
    for (DealsInfo& deal : allDeals) {
      deal.duration = shortened(deal.duration, 120);
      deal.coolDown = shortened(deal.coolDown, 2);
    }
  }
  // With both parts of deal 7 bought, deal 8 is marked as bought and expired. This has to come
  // before RestartLoopIfOver, which reads these markers to find the deal that ends the round.
  if (allSet({partMarker(7, 1), partMarker(7, 2)})) {
    for (const std::string& marker : allDeals.back().conditionForSkippingThisDealOnLoop) store().setInt(marker, 1);
    allDeals.back().SetDealExpired(true);
  }
  RestartLoopIfOver();
}

void SpecialDeals::onFrame() {
  if (input().keyPressed("S")) GetDealStatus(CurrentIndex());
  if (!input().keyPressed("G")) return;
  onFirstFrame();
  ProcessDeals();
}

void SpecialDeals::RestartLoopIfOver() {
  // The round ends with the last half-price deal that still has a part unbought in the loop: deal
  // 6, say, once both parts of deal 8 are bought. If none is left, the first deal decides.
  const DealsInfo* closing = &allDeals.front();
  for (const DealsInfo& deal : allDeals)
    if (deal.is50PercentDeal && !allSet(deal.conditionForSkippingThisDealOnLoop)) closing = &deal;
  if (!closing->dealExpired()) return;
  GameConstants::SpecialDealsReset = 1;
  GameConstants::SpecialDealsCompleted = 1;
  // Purchases are stored with this number, so raising it makes those of earlier rounds tell apart
  // from new ones.
  GameConstants::SpecialDealsRepeatCounter += 1;
  for (const DealsInfo& deal : allDeals) {
    // A half-price deal stays finished if each part was bought at one price or the other, for
    // example part 1 in full and part 2 at half price.
    if (!deal.is50PercentDeal || (boughtAtEitherPrice(deal, 0) && boughtAtEitherPrice(deal, 1))) continue;
    deal.SetDealLaunchCount(0);
    deal.SetDealExpired(false);
    deal.SetCoolDownExpired(false);
    // An empty start time, together with the cleared expiry, is what makes the deal waiting again.
    deal.SetDealStartTime("");
  }
}

void SpecialDeals::ProcessDeals() {
  if (!mayOffer()) return;
  // Once on, event deals stay on for the life of this object, even past the end date. This must be
  // settled before Deals() is read, since it picks the list.
  dealEventsOn |=
      !eventDeals.empty() && !eventDeals.back().dealExpired() && now() >= eventStartDate && now() <= eventEndDate;
  const auto& deals = Deals();
  for (int i = 0; i < countOf(deals); ++i) {
    // A deal gets its turn only after the one before it has cooled down.
    if (i > 0 && !deals[i - 1].coolDownExpired()) continue;
    if (isWaiting(deals[i])) {
      CountLaunch(deals[i]);
      if (i > 0) return;
    } else if (!deals[i].dealExpired() || !deals[i].coolDownExpired()) {
      GetDealStatus(i);
    }
  }
}

// A launch counts, or starts a deal, only once.
void SpecialDeals::CountLaunch(const DealsInfo& deal) {
  // The exchange tests and sets the flag in one step, so later arrivals in a room during the same
  // run change nothing.
  if (std::exchange(countedLaunch, true)) return;
  if (deal.dealLaunchCount() >= deal.dealStartLaunchCount) return StartDeal();
  deal.SetDealLaunchCount(deal.dealLaunchCount() + 1);
}

void SpecialDeals::StartDeal() {
  if (UIManager::instance) {
    DealPanelWillShowUp = true;
    scenes().loadAdditive("SpecialDeal");
  }
  for (int i = 0; i < countOf(Deals()); ++i) {
    const DealsInfo& deal = Deals()[i];
    if (!deal.dealStartTime().empty()) continue;
    // A half-price deal is passed over when both parts of the deal before it were bought. It is
    // stamped as started, expired and cooled down at once, and the search moves on: with deal 3
    // bought up, deal 4 is closed and deal 5 becomes current.
    if (!allSet(deal.conditionForSkippingThisDeal)) {
      SetCurrent(i);
      // The start is not stamped here; the flag tells the deal screen to do it on its first frame.
      GameConstants::ShouldStartDeal = 1;
      return;
    }
    deal.SetDealStartTime(startNow());
    deal.SetDealExpired(true);
    deal.SetCoolDownExpired(true);
  }
}

void SpecialDeals::StartDealReal() {
  if (CurrentDeal().dealStartTime().empty()) CurrentDeal().SetDealStartTime(startNow());
  GetDealStatus(CurrentIndex());  // or the countdown is wrong until the next tick
}

void SpecialDeals::GetDealStatus(int index) {
  SetCurrent(index);
  const DealsInfo& deal = CurrentDeal();
  if (deal.dealStartTime().empty()) return;
  // A start ahead of the clock, which was set back or is in another zone, moves to now: no deal runs longer than it
  // should.
  const DateTime utcNow = deviceClock().utcNow();
  // An unreadable stamp counts as a start right now, and is rewritten below so that the next tick
  // counts on from there.
  const DateTime start = deviceClock().parseToUtc(deal.dealStartTime()).value_or(utcNow);
  const DateTime end = heldEnd(start + deal.duration, utcNow, deal.duration);
  if (end != start + deal.duration || !parseDate(deal.dealStartTime())) deal.SetDealStartTime(startNow());
  const TimeSpan left = end - utcNow;
  if (left.ticks < 0) deal.SetDealExpired(true);
  // The cool-down begins where the deal ends: 24 hours with a cool-down of 12 are over 36 hours
  // after the start.
  if ((left + deal.coolDown).ticks <= 0) deal.SetCoolDownExpired(true);

  // A deal that was passed over has time left but is already expired, and it must not bring the
  // buttons back.
  if (left.ticks < 0 || !deal.dealExpired()) showDealButtons(left.ticks >= 0);
  if (left.ticks < 0 && !dealEventsOn && SpecialDealsUI::instance) SpecialDealsUI::instance->Exit();
  status = countdownText(left);
}

}  // namespace tessara
