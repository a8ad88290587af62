// What the player sees and does on the screens: panels, taps, adverts, reminders, quests and tutorials.
#include "analytics/analytics_handler.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"
#include "engine/io/clock.h"
#include "engine/io/store.h"

namespace tessara {
namespace {

// The stored count of adverts started, which numbers the impression ids.
constexpr auto kAdCountKey = "FbAdImpressionCount";

// The order is part of the data: a step's position gives both its name and its id, so an entry put
// in the middle would renumber those after it.
constexpr const char* kOnboardingSteps[] = {
    "FTUE_start_dialogue_1",
    "FTUE_Room1_enter",
    "FTUE_Room1_dialogue_2",
    "FTUE_Room1_dialogue_3",
    "FTUE_Room1_cleanup_button",
    "FTUE_Room1_cleanup",
    "FTUE_Room1_sofa_icon",
    "FTUE_Room1_sofa_buy",
    "FTUE_Room1_sofa_select",
    "FTUE_Room1_sofa_ok",
    "FTUE_Room1_coffee_table_icon",
    "FTUE_Room1_coffee_table_buy",
    "FTUE_Room1_coffee_table_ok",
    "FTUE_Room1_chandelier_icon",
    "FTUE_Room1_chandelier_buy",
    "FTUE_Room1_chandelier_ok",
    "FTUE_Room1_armchair_icon",
    "FTUE_Room1_armchair_buy",
    "FTUE_Room1_armchair_ok",
    "FTUE_Room1_round_table_icon",
    "FTUE_Room1_round_table_buy",
    "FTUE_Room1_round_table_ok",
    "FTUE_Room1_floor_lamp_icon",
    "FTUE_Room1_floor_lamp_buy",
    "FTUE_Room1_floor_lamp_ok",
    "FTUE_Room1_complete_dialogue_4",
    "FTUE_Room1_complete_dialogue_5",
    "FTUE_Room1_complete_continue",
    "FTUE_Room2_enter",
    "FTUE_Room2_sofa_icon",
    "FTUE_Room2_sofa_buy",
    "FTUE_Room2_sofa_ok",
    "FTUE_not_enough_coins_dialogue_6",
    "FTUE_level1_tap",
    "FTUE_word_found_dog",
    "FTUE_word_found_bird",
    "FTUE_word_found_cat",
    "FTUE_level1_complete_next_level",
    "FTUE_level2_missile_tap",
    "FTUE_level2_glass_tap",
    "FTUE_level2_complete_next_level",
};

// Whole seconds with the fraction cut off, so a difference of two readings can be up to a second
// out: 10.9 and 40.2 become 10 and 40, which gives 30.
std::int64_t secondsSinceLaunch() { return static_cast<std::int64_t>(deviceClock().realTime()); }

// Reads the count without raising it, so the start and the completion of one advert carry the same
// id. User "u7" with a count of 12 gives "u7_12".
AnalyticsHandler::Parameter adImpressionId(const std::string& userId) {
  return {"adImpressionID", fmt::format("{}_{}", userId, store().getInt(kAdCountKey))};
}

}  // namespace

// With `skip` the trail does not move, and the name is reported with the trail's prefix instead.
// With `log` false nothing is sent, but the trail still moves unless `skip` is set too.
void AnalyticsHandler::LogFirebaseEvent_Impression(Name ui_impression, bool log, bool skip) {
  if (!skip) trail.MoveTo(ui_impression);
  // Even a silent step takes the time, and on a fresh install fixes the install date.
  if (!log) return InitializeVariableValues();
  // Comes after MoveTo and before the id is read below, so that the id sent belongs to the step
  // just taken.
  trail.ProcessImpressionId();
  Send("impression", {{"ui_impression", skip ? trail.Prefixed(ui_impression) : trail.Impression()}},
       {{"for_dev_impression_id", trail.ImpressionId()}});
}

// A tap is named after the screen it happened on: with an impression of "home", the button "play"
// is sent as "home.play". With `skip` the impression is left out and the trail's prefix is used.
void AnalyticsHandler::LogFirebaseEvent_ButtonTap(Name buttonName, bool skip) {
  Send("button_tap", {{"button", skip ? trail.Prefixed(buttonName) : trail.Impression() + "." + buttonName}});
}

AnalyticsHandler::Parameters AnalyticsHandler::Placement() const {
  return {{"placementId", trail.ImpressionId()}, {"placementName", trail.Impression()}};
}

// Worked out anew from the room and the trail on each call, so the result changes as the player
// moves on.
AnalyticsHandler::Parameters AnalyticsHandler::AdPlacement() const { return Joined({Room(), Placement()}); }

void AnalyticsHandler::LogFirebaseEvent_AdViewStart() {
  // Must come before the id is built below, or this advert would go out under the number of the
  // one before. At the integer limit the count stays put instead of wrapping round to a negative
  // number.
  store().setInt(kAdCountKey, saturatingAdd(store().getInt(kAdCountKey), 1));
  adViewStartTime = secondsSinceLaunch();
  // Kept for the completion event, because the trail may have moved by the time the advert closes
  // and both events should name the place where it opened.
  adViewPlacement = AdPlacement();
  Send("ad_view_start", Joined({{adImpressionId(userId)}, adViewPlacement, {{"placementType", adsPlacementType}}}));
}

// Relies on LogFirebaseEvent_AdViewStart having run for the same advert: the id, the duration and
// the placement all come from what that call left behind.
void AnalyticsHandler::LogFirebaseEvent_AdViewComplete(bool adHasClicked, Name adProvider, Name adValue,
                                                       Name precisionType, bool adSkipped, Name adUnitId,
                                                       Name currencyCode, Name adPartner) {
  const Parameters showing = {Parameter::Flag("adHasClicked", adHasClicked),
                              adImpressionId(userId),
                              {"adProvider", adProvider},
                              {"adDuration", secondsSinceLaunch() - adViewStartTime}};
  const Parameters result = {{"placementType", adsPlacementType},
                             {"adValue", adValue},
                             {"adPrecisionType", precisionType},
                             {"adSkipped", adSkipped ? "true" : "false"}};
  Send("ad_view_complete", Joined({showing, adViewPlacement, result}));
  // The revenue is passed on separately, with the unit, currency and partner that the event above
  // does not carry.
  AttributeAdRevenue(adUnitId, adProvider, adValue, precisionType, currencyCode, adPartner);
}

void AnalyticsHandler::LogFirebaseEvent_NoAdScreenViewed(Name failureReason) {
  const Parameters failure = {{"placementType", adsPlacementType}, {"failureReason", failureReason}};
  // No advert has started here, so the placement is the present one and not the one kept by the
  // last start, and the advert count is not raised.
  Send("no_ad_screen_viewed", Joined({AdPlacement(), failure}));
}

void AnalyticsHandler::LogFirebaseEvent_NotificationSent(Name campaign_id, Name campaign_name) {
  Send("notificationSent", {{"campaign_id", campaign_id}, {"campaign_name", campaign_name}});
}

void AnalyticsHandler::LogFirebaseEvent_NotificationOpened(Name campaign_id, Name campaign_name) {
  Send("notificationOpened", {{"campaign_id", campaign_id}, {"campaign_name", campaign_name}});
}

// The points and remaining times are sent just as the caller wrote them, with no check or
// conversion.
void AnalyticsHandler::LogFirebaseEvent_QuestBoxReceived(Name boxType, Name boxName, Name boxTarget, Name dailyPoints,
                                                         Name weeklyPoints, Name daily_time_remaining,
                                                         Name weekly_time_remaining) {
  Send("quest_box_received", {{"box_type", boxType},
                              {"box_name", boxName},
                              {"box_target", boxTarget},
                              {"activity_points_daily", dailyPoints},
                              {"activity_points_weekly", weeklyPoints},
                              {"daily_time_remaining", daily_time_remaining},
                              {"weekly_time_remaining", weekly_time_remaining}});
}

void AnalyticsHandler::LogFirebaseEvent_QuestTaskStatus(Name task_id, Name task_category, Name task_status,
                                                        Name task_goal_target, Name task_goal_reached,
                                                        Name task_button_clicked, Name daily_time_remaining,
                                                        Name weekly_time_remaining) {
  Send("quest_task_status", {{"task_id", task_id},
                             {"task_category", task_category},
                             {"task_status", task_status},
                             {"task_goal_target", task_goal_target},
                             {"task_goal_reached", task_goal_reached},
                             {"task_button_clicked", task_button_clicked},
                             {"daily_time_remaining", daily_time_remaining},
                             {"weekly_time_remaining", weekly_time_remaining}});
}

void AnalyticsHandler::LogFirebaseEvent_DailyLogin(Name dayStreak, Name rewardNames, Name rewardCounts) {
  Send("daily_login", {{"day_streak", dayStreak}, {"reward_names", rewardNames}, {"reward_counts", rewardCounts}});
}

void AnalyticsHandler::LogFirebaseEvent_TutorialEvent(Name tutorial_id, Name tutorial_name, Name tutorial_rank) {
  Send("tutorial_event",
       {{"tutorial_id", tutorial_id}, {"tutorial_name", tutorial_name}, {"tutorial_rank", tutorial_rank}});
}

void AnalyticsHandler::LogFirebaseSubEvent_TutorialSubEvent(int step) {
  // Steps count from 1, so the last valid step equals the length of the table. One outside that
  // range is dropped without an event.
  if (!_version_2_7_1 || step < 1 || step > countOf(kOnboardingSteps)) return;
  // Step 7 is sent as "19_20007" with the name at index 6, "FTUE_Room1_sofa_icon".
  LogFirebaseEvent_TutorialEvent(fmt::format("19_{}", 20000 + step), kOnboardingSteps[step - 1], "1");
}

// The service takes at most a hundred characters in a value, so the referrer goes in pieces.
void AnalyticsHandler::LogFirebaseEvent_UserCampaign(Name referrer_url) {
  constexpr int kPieces = 5, kPieceLength = 100;
  // This is the text for a referrer that was not set. It is treated as empty, so that every piece
  // becomes "na".
  const bool notSet = referrer_url == "utm_source=(not%20set)&utm_medium=(not%20set)";
  const auto characters = charactersOf(notSet ? "" : referrer_url);
  Parameters pieces;
  // All five parameters are sent whatever the length. A referrer of 230 characters gives pieces of
  // 100, 100 and 30 and then "na" twice, and what lies beyond 500 characters is dropped. `next`
  // lives outside the inner loop, so each piece begins where the last one ended.
  for (int index = 0, next = 0; index < kPieces; ++index) {
    std::string piece;
    for (const int end = std::min(next + kPieceLength, countOf(characters)); next < end; ++next)
      piece += characters[next];
    pieces.emplace_back(fmt::format("referrer_url_{}", index + 1), piece.empty() ? "na" : piece);
  }
  Send("user_campaign", pieces);
}

}  // namespace tessara
