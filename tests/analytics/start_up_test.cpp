/*
 * Runs the game through launches, quits and stretches of waiting, and checks the events it sends,
 * the values it stores and the configuration it ends up with. Stored keys and scripted service
 * outcomes are set first, the launch acts on them, and the checks read storage, captured events or
 * the handlers' own state. AbValuesTest serves the A/B values from a file, and RemoteConfigTest
 * puts its own answers in front of the host's, so both are fed before the launch.
 */
#include "analytics/analytics_test.h"
#include "analytics/config/firebase_remote_config_handler.h"
#include "analytics/config/remote_config_handler.h"
#include "core/hub/dont_destroy.h"
#include "engine/base/log.h"
#include "platform/settings.h"

namespace tessara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr auto kLaunchCounter = "GameLaunchCounterQZV4";

TEST_F(AnalyticsTest, AFreshInstallGetsItsCoinsOnceEvenOffline) {
  game.network(false);
  game.launch();
  game.wait(1);
  game.relaunch();
  EXPECT_TRUE(analytics()._version_2_7_1);
  // The sum is 525 to start with plus the gift of 4031; a second gift at the relaunch would make
  // it 8587.
  EXPECT_EQ(game.getInt("Coins"), 4556);
  EXPECT_EQ(game.getText("ActiveStorySceneName"), "Story2");
  game.wait(20);
  EXPECT_THAT(game.events(), IsEmpty());
}

TEST_F(AnalyticsTest, AnOldInstallKeepsItsCoinsAndHasItsRoomMinutesConvertedOnce) {
  game.set(kLaunchCounter, 4);
  // Seven minutes become 420 seconds. The two launches matter: converting again would give 25200.
  game.set("clientsFirebaseRoomsPlayTimeInMinutes", "7");
  game.launch();
  game.quit();
  launchUntilReady();
  EXPECT_FALSE(analytics()._version_2_7_1);
  EXPECT_EQ(game.getInt("Coins", 525), 525);
  EXPECT_EQ(game.getText("clientsFirebaseRoomsPlayTimeInMinutes"), "420");
  EXPECT_EQ(lastValue("user_status"), "OldUser");
  analytics().LogFirebaseSubEvent_TutorialSubEvent(1);
  EXPECT_THAT(game.events(), IsEmpty());
}

TEST_F(AnalyticsTest, OnlyTheFirstLaunchReportsTheDeviceAndTheStartingGifts) {
  game.launch();
  game.frame();
  game.set(kLaunchCounter, 0);
  game.waitUntil([] { return analytics().IsInitialised(); }, "analytics");
  const auto events = game.events();
  ASSERT_GE(countOf(events), 8);

  const Json& common = events[0]["parameters"];
  const std::string user = common["user_id"];
  EXPECT_EQ(summary(events[0]), "gameStarted");
  // The whole object is compared, so an extra or a missing parameter fails too. The two values
  // that move with the clock are copied from the event itself; the date gets its own check below.
  EXPECT_EQ(common, (Json{{"user_id", user},
                          {"sessionID", user + "_1"},
                          {"platform", "Android"},
                          {"game_apk_version", settings().appVersion},
                          {"user_status", "NewUser"},
                          {"user_categ", "LiveUser"},
                          {"device_lang", "English"},
                          {"payer_segment", "NonPayers"},
                          {"install_date", "1/1/2030"},
                          {"event_date", common["event_date"]},
                          {"time_since_last_level", common["time_since_last_level"]},
                          {"level_number", "1"},
                          {"client_game_room", "Story1"}}));
  EXPECT_THAT(textOf(common, "event_date"), testing::MatchesRegex("1/1/2030 10:0:[1-3]"));
  EXPECT_THAT(summary(events[1]), HasSubstr("device_resolution=720x1280"));
  EXPECT_EQ(summary(events[7]),
            "source source_type=currency source_basis_type=main.menu.panel source_item_type=coin "
            "source_item_id=3_1002 source_amount=4031 is_ad_viewed=false balance=525");

  game.quit();
  game.background(3 * 86400);
  launchUntilReady();
  const auto again = game.events();
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(again[0]["parameters"]["user_id"], user);
  EXPECT_EQ(again[0]["parameters"]["install_date"], "1/1/2030");
  for (const Json& event : again) EXPECT_NE(event["name"], "clientDevice");
}

TEST_F(AnalyticsTest, EventsAreDroppedWhileTheServiceIsRetried) {
  game.next("analytics", "fail");
  game.next("analytics", "cancel");
  game.launch();
  // The two bad attempts have to use up more than 11 seconds and the third has to succeed before
  // 13, so the tap falls in the gap. It must not be kept and sent later.
  game.wait(11);
  analytics().LogFirebaseEvent_ButtonTap("early");
  EXPECT_FALSE(analytics().IsInitialised());
  game.wait(2);
  EXPECT_TRUE(analytics().IsInitialised());
  EXPECT_THAT(eventsNamed("button_tap"), IsEmpty());
}

TEST_F(AnalyticsTest, AFailedAttributionOrRecordingLeavesAnalyticsAlone) {
  game.next("attribution", "fail");
  game.next("recording", "fail");
  launchUntilReady();
  EXPECT_THAT(eventsNamed("gameStarted"), SizeIs(1));
  EXPECT_THAT(callsTo("attribution"), IsEmpty());
  EXPECT_THAT(callsTo("recording"), IsEmpty());
}

TEST_F(AnalyticsTest, ATestBuildLogsEvenDroppedEventsButNoKey) {
  std::string log;
  // Lines are joined without a separator, so the line breaks expected below come from the logged
  // text itself.
  const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
  game.app.options.settings.buildType = "Test";
  const std::string key = game.app.options.settings.recordingProjectKey = std::string(40, 'e');
  game.launch();
  // A tenth of a second is too soon for analytics to be ready, so this tap is dropped but still
  // has to be logged.
  game.wait(0.1);
  analytics().LogFirebaseEvent_ButtonTap("early", true);
  game.wait(15);
  EXPECT_THAT(log, HasSubstr(".\n.\n.\nFirebase event : button_tap\nuser_categ -> TestUser\n"));
  EXPECT_THAT(log, HasSubstr("button -> main.menu.early\n.\n."));
  EXPECT_THAT(log, HasSubstr("Airbridge event : gameStarted\nuser_id -> "));
  EXPECT_THAT(log, HasSubstr("A/B testing : offerwall_ads_limit 3"));
  EXPECT_THAT(log, Not(HasSubstr(key)));
}

class AbValuesTest : public AnalyticsTest {
 protected:
  using Values = FirebaseRemoteConfigHandler;

  static bool cached() { return DontDestroy::instance->firebaseRemoteConfigHandler->IsInitialised(); }
  // The file has to be there before the launch that fetches it. The limit of 60 seconds leaves
  // room for the retries of OnlyTheFailedStepIsRepeated, which take about 35.5.
  void launchWith(const char* values) {
    writeFile(game.app.outside.servicesFolder / "ab.json", values);
    game.launch();
    game.waitUntil(cached, "the A/B values", 60);
    game.frame();
  }
};

TEST_F(AbValuesTest, EachValueIsCachedByItsRule) {
  launchWith(R"({"admob_open_ad_active": 2, "daily_login_start_level": "6", "offerwall_ads_limit": 5,
                 "level_end_rewards": "{}"})");
  EXPECT_EQ(game.getInt("AdMobOpenAdActive", -1), 0);
  EXPECT_EQ(game.getInt("ABWatchAdOverallHourButtferTime"), 480);
  EXPECT_THAT(eventsNamed("ab_dailylogin"),
              ElementsAre(Json{{"name", "ab_dailylogin"}, {"parameters", Json::object()}}));

  game.quit();
  game.set("Level", 4);
  // Of the values left out this time, the opening ad is on again after its 0, while the rewards
  // keep the cached text. Neither the 20 nor the unreadable "many" replaces what the first launch
  // cached, 6 and 5.
  launchWith(R"({"daily_login_start_level": 20, "offerwall_ads_limit": "many", "welcome_back_seven": 2})");
  EXPECT_TRUE(Values::AdMobOpenAdActive());
  EXPECT_EQ(Values::ABDailyLoginStartLevel(), 6);
  EXPECT_EQ(Values::ABOfferwallAdsLimit(), 5);
  EXPECT_EQ(Values::ABWelcomeBackDaySeven(), 2);
  EXPECT_EQ(Values::ABLevelEndRewards(), "{}");
  EXPECT_THAT(eventsNamed("ab_dailylogin"), IsEmpty());
}

TEST_F(AbValuesTest, OnlyTheFailedStepIsRepeated) {
  // The outcomes are taken in this order, and three of the five are bad. That makes 16 + 15 + 4.5
  // = 35.5 seconds in the sum below, about 2130 frames.
  for (const char* outcome : {"fail", "ok", "cancel", "ok", "fail"}) game.next("ab", outcome);
  launchWith(R"({"offerwall_ads_limit": 5})");
  EXPECT_EQ(Values::ABOfferwallAdsLimit(), 5);
  EXPECT_THAT(eventsNamed("ab_dailylogin"), SizeIs(2));
  // Two waits for the tutorial, three pauses before a retry, and the half seconds between.
  EXPECT_NEAR(game.frames() / 60.0, 2 * 8 + 3 * 5 + 4.5, 1);
}

class RemoteConfigTest : public GameTest {
 protected:
  RemoteConfigHandler& fetch() {
    game.launch();
    game.waitUntil([] { return RemoteConfigHandler::Instance->RemoteFetchCompleted; }, "the remote configuration");
    game.frame();
    return *RemoteConfigHandler::Instance;
  }
  // Answers for config.json alone and passes other requests on. The body and status are copied
  // into the handler because it outlives this call.
  void serve(std::string body, int status = 200) {
    game.app.network.localHandler = [=, this](const std::string& target) {
      return target.ends_with("config.json") ? WebResponse{status, body} : host(target);
    };
  }

  // Saved while the fixture is built, before serve() replaces the handler; passing on to the
  // current handler instead would call serve's own again without end.
  const std::function<WebResponse(const std::string&)> host = game.app.network.localHandler;
};

TEST_F(RemoteConfigTest, TheHostsFileIsAppliedAndServesAgainOffline) {
  EXPECT_EQ(fetch().FinalURL, game.app.options.settings.host + "/live/v1/android");
  game.quit();
  game.network(false);
  const auto& config = fetch();
  EXPECT_GT(config.RemoteLevelBundleVersion, 0);
  EXPECT_THAT(config.InterstitialAdNetworkSequence, Not(IsEmpty()));
}

TEST_F(RemoteConfigTest, AFreshFileIsLaidOverTheOfflineCopy) {
  game.set("remoteConfigJsonOfflineData",
           R"({"challenge_level_active": 0, "story_bundle_version": 3, "rewarded_ad_sequence": ["a"]})");
  serve(R"({"level_bundle_version": "5", "story_bundle_version": 1.5, "interstital_ad_sequence": ["b", "c"]})");
  const auto& config = fetch();
  // The fresh text "5" counts as a number, while 1.5 gives 0 rather than 1 or the offline 3. A
  // list that the fresh file lacks ends up empty, but a switch that it lacks stays as the offline
  // copy had it.
  EXPECT_FALSE(config.RemoteChallengeLevelActive);
  EXPECT_EQ(config.RemoteLevelBundleVersion, 5);
  EXPECT_EQ(config.RemoteStoryBundleVersion, 0);
  EXPECT_THAT(config.AdNetworkSequence, IsEmpty());
  EXPECT_THAT(config.InterstitialAdNetworkSequence, ElementsAre("b", "c"));
}

TEST_F(RemoteConfigTest, ABadAnswerLeavesTheOfflineCopyInForce) {
  const std::string kept = R"({"level_bundle_version": 7, "rewarded_ad_sequence": 3})";
  game.set("remoteConfigJsonOfflineData", kept);
  // Not JSON, not an object, cut short, empty, and a well-formed object that the status alone
  // disqualifies.
  const std::pair<const char*, int> answers[] = {
      {"<html>", 200}, {"[1]", 200}, {"{\"a\":", 200}, {"", 200}, {"{}", 500}};
  for (const auto& [body, status] : answers) {
    serve(body, status);
    EXPECT_EQ(fetch().RemoteLevelBundleVersion, 7) << body;
    game.quit();
    EXPECT_EQ(game.getText("remoteConfigJsonOfflineData"), kept);
  }
}

TEST_F(RemoteConfigTest, AHostThatNeverAnswersIsGivenUpAfterHalfAMinute) {
  game.set("remoteConfigJsonOfflineData", std::string(R"({"level_bundle_version": 7})"));
  game.host("stall", "config.json");
  game.launch();
  game.wait(29.5);
  // The offline copy is already in force during the wait, and the limit of one second below puts
  // the giving up between 29.5 and 30.5 seconds.
  EXPECT_FALSE(RemoteConfigHandler::Instance->RemoteFetchCompleted);
  EXPECT_EQ(RemoteConfigHandler::Instance->RemoteLevelBundleVersion, 7);
  game.waitUntil([] { return RemoteConfigHandler::Instance->RemoteFetchCompleted; }, "the timeout", 1);
  EXPECT_EQ(RemoteConfigHandler::Instance->RemoteLevelBundleVersion, 7);
}

TEST(RemoteConfigRules, OnlyFalseAndTheEmptyTextReadAsFalse) {
  const Json root = parseJson(R"({"a": false, "b": "FALSE", "c": "", "d": 0, "e": true})");
  // Letter case does not matter and an absent key reads as false. The number 0 reads as true, so
  // switching such a value off takes false or the empty text.
  for (const char* key : {"a", "b", "c", "absent"}) EXPECT_FALSE(RemoteConfigHandler::ReadBool(root, key)) << key;
  for (const char* key : {"d", "e"}) EXPECT_TRUE(RemoteConfigHandler::ReadBool(root, key)) << key;
}

}  // namespace
}  // namespace tessara
