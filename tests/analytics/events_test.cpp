/*
 * Checks what the game reports to its analytics, attribution and recording services. Apart from
 * the first test, which drives an ImpressionTrail alone, the tests start with settle, which leaves
 * the player at clients.story.panel with no events pending, then call the loggers and compare the
 * latest event or service call. Expected texts leave out the common parameters, which summary
 * skips. State such as placement, purchase data and level counters carries over from one call to
 * the next within a test, so the order of the statements is part of what is tested.
 */
#include "analytics/analytics_test.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"

namespace tessara {
namespace {

using testing::HasSubstr;

// The placement that settle leaves behind, in the form in which several events carry it.
const std::string kPlacement = "placementId=IB_02_02_1025 placementName=clients.story.panel";

TEST(ImpressionTrailTest, FollowsThePanelsAndKeepsTheLastKnownPlacement) {
  ImpressionTrail trail;
  trail.SetStoryPanelType(EStoryPanelType::main);
  trail.SetGamePanelType(EGamePanelType::menu);
  // Each step holds the name passed to MoveTo, then the expected trail and id. A name takes the
  // place of the closing "panel": after "store.panel", "mini.offers.panel" gives
  // "store.mini.offers.panel". An empty name goes back one panel. The id changes only when the new
  // place has one of its own, so "store.panel" keeps 1001 on the way in and 1014 on the way back.
  // Before the first known place it is "na".
  const std::array<const char*, 3> steps[] = {
      {"", "main.menu.", "na"},
      {"panel", "main.menu.panel", "IB_01_01_1001"},
      {"store.panel", "main.menu.store.panel", "IB_01_01_1001"},
      {"mini.offers.panel", "main.menu.store.mini.offers.panel", "IB_01_01_1014"},
      {"", "main.menu.store.panel", "IB_01_01_1014"},
      {"panel", "main.menu.panel", "IB_01_01_1001"},
      {"quest", "main.menu.quest", "IB_01_01_1001"},
      {"challengeWord.panel", "main.menu.quest.challengeWord.panel", "IB_01_01_1029"},
  };
  for (const auto& [name, text, id] : steps) {
    trail.MoveTo(name);
    trail.ProcessImpressionId();
    EXPECT_EQ(trail.Impression(), text);
    EXPECT_EQ(trail.ImpressionId(), id);
  }
  // Setting the same panel type again must keep the trail, while a different type clears it. The
  // id outlasts even that.
  trail.SetGamePanelType(EGamePanelType::menu);
  EXPECT_NE(trail.Impression(), "");
  trail.SetGamePanelType(EGamePanelType::room);
  EXPECT_EQ(trail.Impression(), "");
  EXPECT_EQ(trail.ImpressionId(), "IB_01_01_1029");
}

TEST_F(AnalyticsTest, EventsCarryTheirOwnParametersInOrder) {
  settle();
  auto& a = analytics();
  // The events are expected to name the story one below the one set here, so "Story2" gives
  // room_name=Story1.
  a.SetStoryName("Story2");
  a.adsPlacementType = "rewarded";
  const std::string room = "room_type=clients room_name=Story1";
  // Pairs of a call and the summary expected from it. The tip impression is logged without moving
  // the trail, which is why the next case still expects clients.story.panel.yes. The time_spent
  // case restarts its timer first and so expects 0 seconds. Tutorial step 41 is reported, but 0
  // and 42 are not. The campaign address is cut into pieces of 100 characters: 102 characters fill
  // the first piece, leave "yz" for the second, and the other three become "na". An impression
  // whose second argument is false logs nothing.
  const std::pair<Action, std::string> cases[] = {
      {[&] { a.LogFirebaseEvent_Impression("tip", true, true); }, "impression ui_impression=clients.story.tip"},
      {[&] { a.LogFirebaseEvent_ButtonTap("yes"); }, "button_tap button=clients.story.panel.yes"},
      {[&] { a.LogFirebaseEvent_Source(ESourceItemType::removeAds, 1, true, 2); },
       "source source_type=booster source_basis_type=clients.story.panel source_item_type=removeAds "
       "source_item_id=3_1006 source_amount=1 is_ad_viewed=true balance=2"},
      {[&] { a.LogFirebaseEvent_Sink(ESourceItemType::gem, 30, 0); },
       "sink sink_type=currency sink_basis_type=clients.story.panel sink_item_type=gem sink_item_id=3_1001 "
       "sink_amount=30 balance=0"},
      {[&] { DontDestroy::instance->SetRecondStartTimer(), a.LogFirebaseEvent_TimeSpent(); },
       "time_spent placementType=IAP " + kPlacement + " time_spent_secs=0"},
      {[&] { a.LogFirebaseEvent_DecorPlaced("o1", "Sofa", 2, true, 90); },
       "decor_placed decor_id=o1 decor_name=Sofa decor_version=2 rewarded_decor=True " + room +
           " decor_currency=coins decor_price=90"},
      {[&] { a.LogFirebaseEvent_NoAdScreenViewed("no.fill"); },
       "no_ad_screen_viewed " + room + " " + kPlacement + " placementType=rewarded failureReason=no.fill"},
      {[&] { a.LogFirebaseEvent_NotificationSent("21", "n"); }, "notificationSent campaign_id=21 campaign_name=n"},
      {[&] { a.LogFirebaseEvent_NotificationOpened("21", "n"); }, "notificationOpened campaign_id=21 campaign_name=n"},
      {[&] { a.LogFirebaseEvent_QuestBoxReceived("a", "b", "c", "d", "e", "f", "g"); },
       "quest_box_received box_type=a box_name=b box_target=c activity_points_daily=d activity_points_weekly=e "
       "daily_time_remaining=f weekly_time_remaining=g"},
      {[&] { a.LogFirebaseEvent_QuestTaskStatus("a", "b", "c", "d", "e", "f", "g", "h"); },
       "quest_task_status task_id=a task_category=b task_status=c task_goal_target=d task_goal_reached=e "
       "task_button_clicked=f daily_time_remaining=g weekly_time_remaining=h"},
      {[&] { a.LogFirebaseEvent_DailyLogin("a", "b", "c"); },
       "daily_login day_streak=a reward_names=b reward_counts=c"},
      {[&] { a.LogFirebaseSubEvent_TutorialSubEvent(41); },
       "tutorial_event tutorial_id=19_20041 tutorial_name=FTUE_level2_complete_next_level tutorial_rank=1"},
      {[&] { a.LogFirebaseSubEvent_TutorialSubEvent(0), a.LogFirebaseSubEvent_TutorialSubEvent(42); }, "nothing"},
      {[&] { a.LogFirebaseEvent_UserCampaign(std::string(100, 'x') + "yz"); },
       "user_campaign referrer_url_1=" + std::string(100, 'x') +
           " referrer_url_2=yz referrer_url_3=na referrer_url_4=na referrer_url_5=na"},
      {[&] { a.LogFirebaseEvent_Impression("quiet.panel", false); }, "nothing"},
  };
  // Reading the events also empties the queue, so "nothing" proves that the call just made logged
  // no event, and an older event cannot pass for a new one.
  for (const auto& [log, expected] : cases) {
    log();
    EXPECT_EQ(summary(last()), expected);
  }
}

TEST_F(AnalyticsTest, APurchaseIsReportedToBothServicesAndThenForgotten) {
  settle();
  GameConstants::PackPurchaseId = "order7";
  GameConstants::PackPrice = "4.99";
  // The two prices differ so that the test can tell them apart: the analytics event carries 4.99,
  // the attribution order 4.5 as a number.
  GameConstants::PackPriceOrignal = "4.5";
  GameConstants::PackCurrencyCode = "EUR";
  analytics().firebaseDiscountedOffer = true;
  analytics().LogFirebaseEvent_IAP(EStoreItemType::sweet);
  EXPECT_EQ(summary(last()),
            "iap purchase_id=order7 pack_type=deal pack_id=sweet pack_price=4.99 is_discounted_offer=True "
            "discount_percent=50 reward_names=gems_bulb_shuffle_rocket_removeAds reward_counts=2600_6_6_6_1 " +
                kPlacement + " piggybankcapacity=600");
  // The newest attribution call belongs to the purchase just logged.
  const Json order = callsTo("attribution").back()["fields"];
  EXPECT_EQ(order["transactionId"], "order7");
  EXPECT_EQ(order["totalValue"], 4.5);
  EXPECT_EQ(order["products"][0]["currency"], "EUR");

  // No price or discount is set again before this call. The expected "na" and False therefore show
  // that the purchase above cleared them.
  GameConstants::PackFailureReason = "cancelled";
  analytics().LogFirebaseEvent_IAPFailed(EStoreItemType::gem100);
  EXPECT_EQ(summary(last()),
            "iap_failed pack_type=store pack_id=gem100 pack_price=na is_discounted_offer=False discount_percent=na "
            "failureReason=cancelled " +
                kPlacement);

  // For a piggy pack the reward count comes from this value. The closing space in "1000_1 " makes
  // the match end there, so a longer list of counts would fail.
  analytics().firebaseRewardValue = "1000";
  analytics().LogFirebaseEvent_IAP(EStoreItemType::biggestPiggy);
  EXPECT_THAT(summary(last()), AllOf(HasSubstr("purchase_id=na pack_type=piggy"), HasSubstr("reward_counts=1000_1 ")));
}

TEST_F(AnalyticsTest, AnAdvertEndsUnderThePlacementItStartedIn) {
  settle();
  analytics().LogFirebaseEvent_AdViewStart();
  // The id ends in the running number of the advert, 1 for the first. It is kept to check that the
  // completion event carries the same one.
  const std::string id = lastValue("adImpressionID");
  EXPECT_TRUE(id.ends_with("_1"));
  // Moves the trail while the advert runs. The completion event must still carry kPlacement, the
  // place where the advert started.
  analytics().LogFirebaseEvent_Impression("win.panel");
  // These 30 seconds in the background count towards adDuration. The pattern allows 31 for the
  // time the test itself takes.
  game.background(30);
  analytics().adsPlacementType = "rewarded";
  analytics().LogFirebaseEvent_AdViewComplete(true, "p", "2500", "Exact", false, "unit", "USD", "partner");
  EXPECT_THAT(summary(last()),
              testing::MatchesRegex("ad_view_complete adHasClicked=True adImpressionID=" + id +
                                    " adProvider=p adDuration=3[01] room_type=clients room_name=na " + kPlacement +
                                    " placementType=rewarded adValue=2500 adPrecisionType=Exact adSkipped=false"));
  const Json revenue = callsTo("attribution").back()["fields"];
  // The advert's value is given in millionths: 2500 / 1,000,000 = 0.0025. The partner entry keeps
  // the raw text.
  EXPECT_EQ(revenue["value"], 0.0025);
  EXPECT_EQ(revenue["semanticAttributes"]["adPartners"]["partner"]["value"], "2500");

  // A negative value is reported as revenue of 0.
  analytics().LogFirebaseEvent_AdViewComplete(false, "p", "-3", "Exact", true, "unit", "USD", "partner");
  EXPECT_EQ(callsTo("attribution").back()["fields"]["value"], 0);
}

TEST_F(AnalyticsTest, ALevelIsCountedLayerByLayerAndAttemptByAttempt) {
  settle();
  auto& a = analytics();
  // Stands for one attempt at a word, added to the total of the current layer.
  const auto release = [&] { a.SetFbMainLevelTotalAttempts(a.FbMainLevelTotalAttempts() + 1); };
  // Starts a level with two layers and a target of 5 words; the next call enters layer 1.
  a.SetMainWordLevelParametersOnce(2, 5);
  a.SetMainWordLevelParameters(2, 1);
  release(), release();
  a.LogFirebaseEvent_ExtraWordFound("act");
  EXPECT_EQ(summary(last()), "extra_word_found level_game_id=level_1_1 hex_layer_index=1 word_value=act");
  // The third attempt on this layer. Less the one that found "cat", two are left as incorrect, and
  // the attempt for the extra word "act" is among them.
  release();
  a.LogFirebaseEvent_WordFound("cat");
  EXPECT_EQ(
      summary(last()),
      "word_found level_game_id=level_1_1 hex_layer_index=1 word_value=cat incorrect_attempts=2 game_mode=normal");
  // Layer 2 counts from zero: one attempt, which found "dog", gives 0 incorrect ones.
  a.SetMainWordLevelParameters(2, 2);
  a.SetFbMainLevelAlignmentShuffle(1);
  release();
  a.LogFirebaseEvent_WordFound("dog");
  EXPECT_EQ(lastValue("incorrect_attempts"), "0");

  game.wait(20);
  // The hour in the background must not count, so level_time stays near the 20 seconds waited. In
  // the expected text, lists such as total_attempts=3_1 hold one number per layer.
  game.background(3600);
  a.LogFirebaseEvent_LevelPlayed(false);
  EXPECT_THAT(summary(last()), testing::MatchesRegex(
                                   "level_played levelCompletionStatus=False level_game_id=level_1_1 hex_layer_count=2 "
                                   "words_found=1_1 extra_words=1_0 alignmentShuffle=0_1 total_attempts=3_1 "
                                   "piggybankStatus=Inactive piggybankcapacity=600 level_time=(19|20|21) "
                                   "word_target=5 game_mode=normal"));

  // Starting the same level again raises the last part of its id from level_1_1 to level_1_2 and
  // sets the word counts and the time back to zero.
  a.SetMainWordLevelParametersOnce(2, 5);
  a.LogFirebaseEvent_LevelPlayed(true);
  EXPECT_THAT(summary(last()),
              AllOf(HasSubstr("level_1_2 hex_layer_count=2 words_found=0_0"), HasSubstr("level_time=0")));
  EXPECT_EQ(callsTo("recording").back()["call"], "start");

  // The level id follows OriginalLevel, and its attempts start again at 1. With no layers there is
  // nothing to list, so words_found is "na".
  GameConstants::OriginalLevel = 5;
  a.SetMainWordLevelParametersOnce(0, 0);
  a.LogFirebaseEvent_LevelPlayed(true);
  EXPECT_THAT(summary(last()), HasSubstr("level_5_1 hex_layer_count=0 words_found=na"));
  EXPECT_EQ(callsTo("recording").back()["call"], "stop");
}

TEST_F(AnalyticsTest, PlayTimeLeavesOutTheBackgroundAndTheTimeClosed) {
  settle();
  analytics().RecondEventTimeSinceLastLevel();
  analytics().LogFirebaseEvent_RoomVisited();
  analytics().SetRoomActive(true);
  // The room is active for these 65 seconds only. The 60 seconds after it count for the level but
  // not for the room.
  game.wait(65);
  analytics().SetRoomActive(false);
  game.wait(60);
  game.background(3600);
  analytics().LogFirebaseEvent_ButtonTap("back");
  const Json common = last()["parameters"];
  // 65 + 60 = 125 seconds; the hour in the background is left out, though the event date below
  // does include it.
  EXPECT_NEAR(*parseInt(textOf(common, "time_since_last_level")), 125, 1);
  EXPECT_THAT(textOf(common, "event_date"), HasSubstr(" 11:2:"));

  game.quit();
  // A day passes while the game is closed. The second settle launches it again, so the totals must
  // come from saved data and must not contain that day.
  game.background(86400);
  settle();
  analytics().LogFirebaseEvent_RoomComplete();
  // Whole minutes are reported: the 65 seconds in the room give 1, and the longer total still
  // gives 2 with the waits inside settle added.
  EXPECT_EQ(summary(last()), "room_complete room_type=clients room_name=na time_spent_mins=2 time_spent_room=1");
  // Completing the room sets its saved play time back to zero.
  EXPECT_EQ(game.getText("clientsFirebaseRoomsPlayTimeInMinutes"), "0");
}

TEST_F(AnalyticsTest, ACompletedRoomDownloadedAgainIsReportedOnceAndNotTimed) {
  settle();
  analytics().storyCompleted = true;
  analytics().SetStoryDownloaded(true);
  // The first visit after the download reports the reload and uses it up, so the second visit
  // reports False.
  for (const char* reloaded : {"True", "False"}) {
    analytics().LogFirebaseEvent_RoomVisited();
    EXPECT_EQ(lastValue("is_room_reloaded"), reloaded);
  }
  // Visiting a completed room must not start its play timer.
  EXPECT_EQ(game.getInt("clientsFirebaseRoomsPlayTimeActive"), 0);
}

}  // namespace
}  // namespace tessara
