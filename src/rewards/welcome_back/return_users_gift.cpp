/*
 * Decides once at start whether the player was away long enough for a gift, then shows it and pays
 * it out. GetInternetTime gets a time and waits for a quiet room; it then either opens the gift
 * through CreateRewards or stores the visit and finishes the check itself. Once the gift is open,
 * finishing falls to ClaimReward. currentRewards links the steps: it is null until Choose sets it,
 * and CreateCo and PayGifts dereference it, so they may run only after that.
 */
#include "rewards/welcome_back/return_users_gift.h"

#include "analytics/analytics_handler.h"
#include "analytics/config/firebase_remote_config_handler.h"
#include "core/audio/audio_manager.h"
#include "core/framework/persistent.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "core/time/date_time_handler.h"
#include "core/time/web_clock.h"
#include "engine/io/clock.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/quests/quest_ui.h"
#include "rewards/tiles/gift_details.h"
#include "rewards/tiles/room_gifts.h"
#include "rooms/reward_tables/room_payout.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/ui_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

constexpr int kLastLevelWithoutCheck = 12;
// With the 0.05 s wait in CreateCo, this holds the HUD hidden for about 1.25 s before the first
// tile appears.
constexpr int kOpeningSteps = 25;

TimeSpan shortAbsence() { return TimeSpan::fromDays(FirebaseRemoteConfigHandler::ABWelcomeBackDaySeven()); }
TimeSpan longAbsence() { return TimeSpan::fromDays(FirebaseRemoteConfigHandler::ABWelcomeBackDayFourteen()); }

const char* hookName(ERewardType kind) { return giftName(kind, {"touch", "bulb", "fireball", "gems"}); }

}  // namespace

void ReturnUsersGift::onCreate() { becomePersistentInstance(instance, *this); }

void ReturnUsersGift::onFirstFrame() {
  // Both flags must be set before the routine starts, because it reads useLocalTime. Without a hub
  // they stay false.
  if (const auto& hub = DontDestroy::instance) {
    useLocalTime = hub->TestMode;
    forceShowRewards = hub->EventTestMode;
  }
  start(GetInternetTime());
}

void ReturnUsersGift::onFrame() {
  if (!showingRewards) return;
  if (auto& quests = QuestUI::instance) quests->ExitQuests();
  // Tied to doubleButton, so the offline button also goes once AdSuccess has hidden that one.
  noInternetButton->setActive(doubleButton->activeSelf() && !web().reachable());
}

Routine ReturnUsersGift::GetInternetTime() {
  // Level 12 ends the check here and level 13 goes on. This exit stores no visit and skips the
  // deals and the piggy bank.
  if (GameConstants::Level <= kLastLevelWithoutCheck) {
    returningUsersGiftDone = true;
    co_return;
  }
  if (useLocalTime) {
    currentDateTime = deviceClock().localNow();
    co_await seconds(1);
  } else {
    const WebClockFetch fetch;
    co_await fetch.finished();
    currentDateTime = fetch.local();
  }
  co_await WaitForQuietRoom();

  // Without a time no gift is chosen and no visit is stored, so the earlier date stays for the
  // next run.
  if (currentDateTime) ChooseGift();
  // Leaves returningUsersGiftDone false; ClaimReward sets it and runs processDeals.
  if (currentRewards) co_return CreateRewards();
  if (currentDateTime) StoreVisit();
  returningUsersGiftDone = true;
  processDeals();
  offerPiggyBankOnce();
}

Routine ReturnUsersGift::WaitForQuietRoom() {
  // Loops because, once a room with its own reward is gone, the next room has to pass the same
  // tests.
  while (true) {
    co_await until(
        [] { return roomHudShowing() && UIManager::instance->dailyLoginDone && !GameConstants::WordGameActive; });
    const Ref<GameManager> room = GameManager::instance;
    if (!room || !room->RewardPending()) co_return;
    // This visit belongs to the room's own reward.
    co_await until([room] { return !room; });
  }
}

void ReturnUsersGift::ChooseGift() {
  const DateTime lastSeen = DateTimeHandler::GetDateTimeData("returnUser");
  // A date in year 1 counts as no earlier visit. This comes before the forced choice, so even
  // forceShowRewards gives nothing then.
  if (lastSeen.year() == 1) return;
  const TimeSpan away = *currentDateTime - lastSeen;
  // With thresholds of 7 and 14 days, 3 days away choose nothing, 10 the shorter gift and 14 the
  // longer.
  if (away >= longAbsence() || away >= shortAbsence()) Choose(away >= longAbsence());
  if (!forceShowRewards) return;
  // Replaces any choice made above. The counter starts at 1, so the first forced run gets
  // day7Rewards and the next, at 2, day14Rewards.
  Choose(AlernateReward % 2 == 0);
  AlernateReward += 1;
}

void ReturnUsersGift::Choose(bool fourteen) {
  // Points at the member list itself; AdSuccess compares this address to tell which gift is
  // showing.
  currentRewards = fourteen ? &day14Rewards : &day7Rewards;
  impressionParam = fourteen ? "welcome.back.fourteen.day.reward.panel" : "welcome.back.seven.day.reward.panel";
  analytics().LogFirebaseEvent_Impression("panel", false);
  analytics().LogFirebaseEvent_Impression(impressionParam);
  EventsHelper::LogEvent(fourteen ? "welcomebackpost14" : "welcomebackpost7");
  FirebaseHelper::LogEventWithParameter("welcomeback_bonus", fourteen ? "Day14" : "Day7");
}

// The two later dates are when the reminders fire.
void ReturnUsersGift::StoreVisit() const {
  // Needs a time. Both callers have one: GetInternetTime tests for it, and a claim needs a gift
  // that only ChooseGift could pick.
  DateTimeHandler::SetDateTimeData("returnUser", *currentDateTime);
  DateTimeHandler::SetDateTimeData("returnUserSeven", *currentDateTime + shortAbsence());
  DateTimeHandler::SetDateTimeData("returnUserFourteen", *currentDateTime + longAbsence());
}

void ReturnUsersGift::CreateRewards() {
  clearRoom();
  node().require<Canvas>().setEnabled(true);
  showingRewards = true;
  restart(buildUp, CreateCo());
}

Routine ReturnUsersGift::CreateCo() {
  mainAnime->setActive(true);
  // A room that is still settling may bring its HUD back.
  for (int step = 0; step < kOpeningSteps; ++step) {
    if (UIManager::instance && !WordGui::instance) UIManager::instance->mainPanel->setActive(false);
    showRoomHud(false);
    co_await seconds(0.05);
  }
  for (const GiftReward& gift : *currentRewards) {
    // The number of tiles made so far is the next slot's index, so rewardPos needs at least as
    // many slots as the longer list has gifts.
    Node& slot = *at(rewardPos, countOf(allGifts));
    slot.parent()->setActive(true);
    allGifts.emplace_back(addGiftTile(slot, gift, {0, 40}, 1.45f));
    // An ad may finish during the build-up. AdSuccess doubles the tiles that exist by then, and
    // this doubles the later ones.
    if (amountMult == 2) allGifts.back()->DoubleGift();
    co_await seconds(0.3);
  }
  showRoomHud(false);
}

void ReturnUsersGift::ClaimReward() {
  // Must come first: a build-up still running would add tiles and hide the HUD again after the
  // claim.
  buildUp.stop();
  returningUsersGiftDone = true;
  // The visit is stored only on claiming, so a player who quits before that keeps the old date and
  // the absence still counts.
  StoreVisit();
  PayGifts();

  node().require<Canvas>().setEnabled(false);
  mainAnime->setActive(false);
  analytics().LogFirebaseEvent_ButtonTap("claim");
  analytics().LogFirebaseEvent_Impression("panel");
  AudioManager::PlayOneShot(Sound::BUTTON);

  if (auto& room = UIManager::instance) room->mainPanel->setActive(true);
  showRoomHud(true);
  processDeals();
  showingRewards = false;
  restoreRoom();
  // Runs after PayGifts, which has counted the gifts towards the quests.
  if (auto& quests = QuestManager::instance) quests->CheckIfAnyQuestIsCompleted();
}

void ReturnUsersGift::PayGifts() const {
  float delay = 0.1f;
  for (const auto& [kind, listed] : *currentRewards) {
    if (!isGiftKind(kind)) continue;
    // A listed 30 pays 60 once amountMult is 2.
    const int amount = listed * amountMult;
    payRoomReward(kind, amount, amountMult == 2);
    EventsHelper::LogResourcesEventSource(hookName(kind), amount, EventsHelper::AllRewardSources::RETURNING_USER);
    countEarnedForQuests(kind, amount);
    // A booster sends one icon for each unit, other kinds a fixed number. Successive gifts start
    // at 0.1, 0.3 and 0.5 s; skipped kinds add no delay.
    flyInGift(kind, isBooster(kind) ? amount : kGemIcons, delay);
    delay += 0.2f;
  }
}

void ReturnUsersGift::DoubleReward() {
  analytics().LogFirebaseEvent_ButtonTap("watch.ads");
  // Only asks for the video. The amounts change in AdSuccess.
  if (auto& ads = MobileAdHandler::instance) ads->ShowRewardedVideo();
}

void ReturnUsersGift::AdSuccess() {
  EventsHelper::LogEvent(currentRewards == &day7Rewards ? "welcomebackpost7_2x" : "welcomebackpost14_2x");
  claimButton->node().position.x = 0;
  doubleButton->setActive(false);
  doubleButton->setInteractable(false);
  amountMult = 2;
  for (const auto& tile : allGifts) tile->DoubleGift();
}

void ReturnUsersGift::ShowHideNoInternet(bool show) {
  AudioManager::PlayOneShot(Sound::BUTTON);
  noInternetPopup->setActive(show);
  // Closing the popup logs the gift panel's impression again, since the player is back on it.
  if (show) return;
  analytics().LogFirebaseEvent_ButtonTap("okay");
  analytics().LogFirebaseEvent_Impression(impressionParam);
}

}  // namespace tessara
