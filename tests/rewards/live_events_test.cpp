/*
 * Tests the live events from the reading of their file to the payment of their gifts. Most tests
 * set the driver's clock to a day in one of the host's events, enter the room, join on the event
 * screen and then either count wins directly or play real levels. The end of the file feeds lists
 * of its own into the selection of the running and the nearby event, and checks when the older
 * menu opens the Christmas chapter. Progress lives in the save, so several tests kill the game
 * halfway and expect the next launch to carry on.
 */
#include "core/legacy/main_menu.h"
#include "core/state/game_constants.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/bundle.h"
#include "engine/io/clock.h"
#include "engine/io/files.h"
#include "engine/io/localisation.h"
#include "engine/io/resources.h"
#include "engine/prelude.h"
#include "rewards/events/dynamic_events.h"
#include "rewards/events/event_progress.h"
#include "rewards/events/event_reward_system.h"
#include "rewards/events/events_dialog.h"
#include "rewards/events/ui.h"
#include "rewards/welcome_back/return_users_gift.h"
#include "support/game_test.h"
#include "support/zip_of.h"
#include "word/lives/energy_manager.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using G = GameConstants;
using enum EventKind;

constexpr double kHour = 3600, kDay = 24 * kHour;
// Days from the start of the test to a morning in each of the host's events.
constexpr int kCardsDay = 0, kHeartsDay = 7, kBirthdayDay = 14, kGiftBoxDay = 21;

class LiveEventsTest : public testing::Test {
 protected:
  // The day is counted from the driver's present time, which is the start of the test only on the
  // first call. A later call with 0 launches at once, and a fraction of a day lands a few seconds
  // before an event starts or ends. The save is written again on each call, so a test that wants
  // other values sets them afterwards.
  void launchOnDay(double day, int level = 16) {
    game.set("Level", level);
    game.set("OriginalLevel", level);
    // Like the piggy bank's level below, this is out of the player's reach, so that neither
    // feature opens over the event.
    game.set("ABDailyLoginStartLevel", 1000);
    game.set("NextPiggyBankStartLevel", 1000);
    for (const char* done : {"TutorialComplete", "TutorialPlayMatch3Complete", "TutorialBluePrintComplete",
                             "ShuffleTutorial", "GlassTutorial", "BulbTutorial", "ExtraWordTutorial"})
      game.set(done, 1);
    game.set("currentStoryRoom", std::string("Story3"));
    game.set("SpecialDeal1launch", -1000);  // no deal becomes due
    game.background(day * kDay);
    game.launch();
    enterRoom();
  }
  void enterRoom() {
    game.wait(3);
    game.open("Story3");
    // The jump of several days would otherwise count as a long absence, and the gift for it would
    // hold up the event.
    ReturnUsersGift::returningUsersGiftDone = true;
    game.wait(0.8);
  }
  void openScreen() {
    game.wait(1);
    game.press("Live Event");
    game.wait(1.5);
    EXPECT_THAT(screenProblems(), testing::IsEmpty());
  }
  void join() {
    openScreen();
    game.press("Join");
    game.wait(0.5);
  }
  // Reports wins without playing a level. The flag tells whether they come from the event's own
  // levels, which matters because an event counts only one of the two sorts.
  static void countWins(int wins, bool eventLevels = false) {
    while (wins-- > 0) countWinForLiveEvent(eventLevels);
  }
  void takeGift() {
    game.waitForButton("Tap To Continue");
    game.wait(0.5);
    game.press("Tap To Continue");
  }
  // Traces the first word left on the board until the level is won.
  void winLevel() {
    game.waitUntil([] { return WordGui::instance && WordGui::instance->introDone; }, "the level");
    for (;;) {
      // After the last word no board becomes ready again, so waiting for the board alone would
      // never end.
      game.waitUntil([&] { return WordGui::instance->gameOver || game.board().ready; }, "the board or the win");
      if (WordGui::instance->gameOver) break;
      game.trace(game.board().words.front());
      game.wait(0.5);
    }
    game.press("Back to Room");
  }
  void winAndReturn() {
    winLevel();
    game.waitForScene("EventsUI");
  }
  static DynamicEvents& events() { return *DynamicEvents::instance; }

  // The clock starts at 03:00 local time, seven hours behind UTC. A date without a zone in the
  // events file is read with this offset.
  Driver game{{}, *DateTime::of(2030, 1, 1, 10), TimeSpan::fromHours(-7)};
};

TEST_F(LiveEventsTest, TheFileIsReadLeniently) {
  game.launch();
  // Text that breaks off yields no events at all, whereas a bad value inside an otherwise readable
  // file costs only itself.
  EXPECT_TRUE(readEvents("{\"Data\": ").empty());
  const auto read = readEvents(R"({"Data": {"Stray": 1, "EventData2": {"eventName": "../icons/gem",
      "startDate": "2020-12-20 10:00:00", "endDate": "soon",
      "eventRewards": {"reward1": {"atLevel": "3", "Gems": 7.9}, "reward9": {}}}}})");
  ASSERT_EQ(read.size(), 1u);
  // The date has no zone, so 10:00 is local time and the key holds it in UTC, seven hours later,
  // as 17:00. Saved progress hangs on this key.
  EXPECT_EQ(read[0].key("EventAccepted"), "12/20/2020 17:00:00EventAccepted");
  // An unreadable date becomes the default one, and the event is still listed.
  EXPECT_EQ(read[0].endDateTime, DateTime{});
  EXPECT_STREQ(knownEvent(read[0].kind()).picture, "");
  // The empty ninth reward is dropped. In the first, the text "3" is read as a number and 7.9 is
  // cut to 7.
  ASSERT_EQ(read[0].eventRewards.size(), 1u);
  EXPECT_EQ(read[0].eventRewards[0].rewardAtLevel, 3);
  EXPECT_EQ(read[0].eventRewards[0].rewardGems, 7);

  std::vector<std::string> warnings;
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  const auto hostile = readEvents(R"({"Data": {"EventData1": {"eventRewards": {"reward1": {"atLevel": 2,
      "Coins": -999999, "Gems": "-1000", "Gloves": -3, "Hammer": -3, "Firework": -3, "Lives": -1,
      "UnlimitedLivesTime": -30}}}}})");
  const AllRewards& gift = hostile.at(0).eventRewards.at(0);
  EXPECT_EQ(gift.rewardAtLevel, 2);
  for (int each : {gift.rewardCoins, gift.rewardGems, gift.rewardBoosterGloves, gift.rewardBoosterHammer,
                   gift.rewardBoosterFirework, gift.rewardLives, gift.unlimitedLivesTime})
    EXPECT_EQ(each, 0);
  // One warning for each of the seven negative amounts. They follow the order in which the fields
  // are read and not that of the text, where Coins stands before Gems.
  ASSERT_EQ(warnings.size(), 7u);
  EXPECT_EQ(warnings[0], "Event reward Gems of -1000 counts as 0");
}

TEST_F(LiveEventsTest, ABeginnerSeesNoEventAndAnOfflinePlayerIsTold) {
  launchOnDay(kCardsDay, 14);
  game.wait(2);
  EXPECT_FALSE(game.hasButton("Live Event"));
  // Called directly, as no button leads to it at this level.
  events().AcceptEvent();

  game.kill();
  game.network(false);
  launchOnDay(0);
  game.waitForButton("Live Event");
  EXPECT_TRUE(game.hasText("No internet"));

  game.network(true);
  // The game is neither restarted nor does it change rooms: the service finds the network again by
  // itself.
  game.waitUntil([] { return events().Running(StackCards); }, "the retry");
}

TEST_F(LiveEventsTest, StackCardsPaysEachGiftOnceAcrossAKill) {
  launchOnDay(kCardsDay);
  countWins(1);
  join();
  countWins(1, true);
  // Neither the win before joining nor the one on an event level counts, since this event is
  // played on the ordinary levels.
  EXPECT_EQ(events().completedLevels, 0);

  game.press("Live Event");
  game.press("Play Event");
  winAndReturn();
  EXPECT_EQ(events().completedLevels, 1);
  game.press("Close");
  game.wait(3);
  EXPECT_FALSE(UI::instance);

  const int coins = G::Coins, gems = G::Gems;
  // With the level played above this makes seven wins, which reach the first two gifts together.
  countWins(6);
  takeGift();
  game.wait(1);  // the second box is still jumping
  EXPECT_EQ(G::Coins - coins, 100);
  EXPECT_EQ(G::Gems - gems, 0);
  // The relaunch comes between the two gifts. The first must not be paid again, so the coins stay
  // at 100, and the second must still be offered.
  game.relaunch();
  enterRoom();
  takeGift();
  EXPECT_EQ(G::Coins - coins, 100);
  EXPECT_EQ(G::Gems - gems, 15);
  EXPECT_EQ(G::shuffle.get(), 5);

  game.press("Close");
  // The twelfth win brings the last gift: 40 more gems, 55 in all, and half an hour of unlimited
  // lives, of which 29 whole minutes are left when the label is read.
  countWins(5);
  takeGift();
  EXPECT_EQ(G::Gems - gems, 55);
  EXPECT_EQ(events().GetTimeRemainingUnlimitedLives().substr(0, 5), "00:29");
  EXPECT_TRUE(EnergyManager::Instance->InfiniteLifeActive());
  game.press("OK");
  // An hour away outlasts that half hour, so the unlimited lives must have ended.
  game.background(kHour);
  game.wait(2);
  EXPECT_EQ(G::HeartForeverTemporary.get(), 0);
  game.relaunch();
  enterRoom();
  EXPECT_FALSE(events().eventIsRunning);
}

TEST_F(LiveEventsTest, TheBirthdayIsAnnouncedAndStartsWhileItsScreenIsOpen) {
  launchOnDay(kBirthdayDay - 2);
  ASSERT_TRUE(events().eventIsNearby);
  const double wait = (events().nearbyEvent->startDateTime - deviceClock().utcNow()).totalSeconds();
  game.kill();
  // Launches 15 seconds before the start. The fixed waits of launchOnDay and openScreen come to
  // 6.3 seconds, which leaves time to see the screen without its Join button before the event
  // begins.
  launchOnDay((wait - 15) / kDay);
  openScreen();
  EXPECT_FALSE(game.hasButton("Join"));
  game.press("Join");

  const int gems = G::Gems;
  countWins(13);
  // All the wins were counted at once, so the three gifts queue up and are taken one after
  // another.
  for (int gift = 0; gift < 3; ++gift) takeGift();

  EXPECT_EQ(G::Gems - gems, 50);
  EXPECT_EQ(events().EventComplete(), 1);
}

TEST_F(LiveEventsTest, TheGiftBoxIsPlayedOnItsOwnLevels) {
  launchOnDay(kGiftBoxDay);
  join();
  countWins(1);
  // The ordinary win just counted has not moved the progress, as this event counts only its own
  // levels.
  EXPECT_TRUE(game.hasText("0/15"));
  EXPECT_TRUE(game.hasText("Reward 1"));
  game.press("Gift 3");
  game.wait(0.5);
  EXPECT_FALSE(game.hasText("Reward 1"));
  EXPECT_THAT(screenProblems(), testing::IsEmpty());

  const int coins = G::Coins, gems = G::Gems;
  for (int level = 1; level <= 15; ++level) {
    game.press("Play Event");
    winAndReturn();
    game.wait(2);
    ASSERT_TRUE(game.hasText(fmt::format("{}/15", level)));
    if (level == 3 || level == 8 || level == 15) takeGift();
  }
  // Fifteen event levels leave the player's ordinary level where it was.
  EXPECT_EQ(G::Level.get(), 16);
  EXPECT_EQ(G::Coins - coins, 650);
  EXPECT_EQ(G::Gems - gems, 85);
  EXPECT_EQ(events().EventComplete(), 1);
  EXPECT_FALSE(game.hasButton("Play Event"));
}

// The piggy bank's one-time explanation waits for the event screen, which opens over the room after an event level.
TEST_F(LiveEventsTest, ThePiggyBanksExplanationWaitsForTheEventScreenAndItsGift) {
  launchOnDay(kGiftBoxDay);
  // Set after the launch, because launchOnDay has just put this level out of reach.
  game.set("NextPiggyBankStartLevel", 2);
  game.set("PiggyBankTutorialSeen", 0);
  join();
  const auto piggyExplained = [] {
    const Node* explanation = scenes().findNode("Piggy Tutorial");
    return explanation && explanation->activeInHierarchy();
  };
  for (int level = 1; level <= 3; ++level) {
    game.press("Play Event");
    winAndReturn();
    // Looks twice a second for five seconds, so that an explanation shown only for a while is
    // noticed too. After the third level the gift is waiting as well, and the explanation must
    // wait for both.
    for (double waited = 0; waited < 5; waited += 0.5) {
      game.wait(0.5);
      ASSERT_FALSE(piggyExplained()) << "after event level " << level;
    }
  }
  takeGift();
  game.press("Close");
  game.waitUntil(piggyExplained, "the piggy bank's explanation");
  game.press("OK");
  EXPECT_EQ(game.getInt("PiggyBankTutorialSeen"), 1);
}

TEST_F(LiveEventsTest, DoubleHeartsHalveTheRefillUntilTheEnd) {
  launchOnDay(kHeartsDay);
  // A reference to the static member and not a copy of it, so that after the kill and relaunch
  // below it leads to the new manager.
  const auto& lives = EnergyManager::Instance;
  // One life has to be missing, or there would be no refill to time.
  lives->LoseEnergy();
  join();
  EXPECT_EQ(lives->energyUpdateTimeInMinutes, 15);
  // Some seconds of the 15 minutes have already passed, so 14 whole ones remain.
  EXPECT_EQ(lives->timeRemaingMin(), 14);

  const double rest = (events().currentEvent->endDateTime - deviceClock().utcNow()).totalSeconds();
  game.kill();
  // The launch is 10 seconds before the end and its waits take 3.8 of them, so the short refill
  // time is still seen. The 12 seconds that follow cross the end.
  launchOnDay((rest - 10) / kDay);
  EXPECT_EQ(lives->energyUpdateTimeInMinutes, 15);
  game.wait(12);
  EXPECT_EQ(lives->energyUpdateTimeInMinutes, 30);
  EXPECT_TRUE(game.hasText("00:00:00"));
}

// Game time, and the service's one-second tick with it, stands still in the background. Back from a pause the label
// shows the real time left, and an event that ended meanwhile is gone, as it would be on a launch.
TEST_F(LiveEventsTest, APauseLeavesTheCountdownRightAndTakesAnEndedEventAway) {
  launchOnDay(kHeartsDay);
  const EventsDialog& dialog = *scenes().find<EventsDialog>();
  const DateTime end = events().currentEvent->endDateTime;
  // The two pauses below take 203600 seconds together, so the event must have more than that left,
  // with some to spare for the test's own waits.
  ASSERT_GT(end - deviceClock().utcNow(), TimeSpan::fromSeconds(210000));
  for (const double away : {3600.0, 200000.0}) {
    game.background(away);
    game.wait(0.5);
    const TimeSpan left = end - deviceClock().utcNow();
    // The hours are the total and not the hour of a day: two days, three hours and five minutes
    // begin with "51:05:". The seconds are left out, as they may tick between the two readings.
    EXPECT_THAT(dialog.statusText->text(),
                testing::StartsWith(fmt::format("{:02}:{:02}:", static_cast<int>(left.totalHours()), left.minutes())))
        << away;
  }
  game.background((end - deviceClock().utcNow()).totalSeconds() + 60);
  game.wait(0.5);
  const auto seen = [&] {
    // Looked up anew on each call, because the relaunch replaces the dialog that the test found at
    // its start.
    const EventsDialog& shown = *scenes().find<EventsDialog>();
    return std::tuple(events().eventIsRunning, events().eventIsNearby, shown.entry->node().activeSelf(),
                      shown.statusText->text().substr(0, 5));
  };
  const auto resumed = seen();
  EXPECT_FALSE(std::get<0>(resumed));
  game.kill();
  game.launch();
  enterRoom();
  game.wait(1);
  EXPECT_EQ(resumed, seen());
}

// Readably on the squarest screen, where the side column's text takes the fewest pixels.
TEST_F(LiveEventsTest, AnEndedEventSaysInThePlayersLanguageThatMoreAreComing) {
  game.app.options.screenSize = {960, 720};
  launchOnDay(kHeartsDay);
  localisation().setLanguage("French");
  events().forceEndEvent = true;
  events().ForceEndEvent();
  game.wait(0.5);
  const EventsDialog& entry = *scenes().find<EventsDialog>();
  EXPECT_EQ(entry.eventNameText->text(), "D’autres événements arrivent bientôt");
  EXPECT_TRUE(entry.eventNameText->node().activeInHierarchy());
  // Only the French wording is compared. The other languages are checked for texts that do not fit
  // the screen.
  for (const Language& language : kLanguages) {
    localisation().setLanguage(language.name);
    game.wait(0.1);
    EXPECT_THAT(screenProblems(), testing::IsEmpty()) << language.name;
  }
}

// The console counts errors for the testers, so the screen's usual steps must not be among them.
TEST_F(LiveEventsTest, TheEventScreenLogsItsSuccessBelowTheErrors) {
  // Declared before the listener that writes to it, so that it is destroyed after it.
  std::vector<std::pair<LogLevel, std::string>> lines;
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (contains(line, "Event Success") || contains(line, "Event ended")) lines.emplace_back(level, line);
  });
  launchOnDay(kHeartsDay);
  join();
  events().forceEndEvent = true;
  events().ForceEndEvent();
  game.wait(0.5);
  EXPECT_THAT(lines, testing::Contains(testing::Pair(LogLevel::Debug, "Event Success!")));
  // This would also hold for an empty list, so the check for the success line above has to come
  // with it.
  EXPECT_THAT(lines, testing::Each(testing::Pair(LogLevel::Debug, testing::_)));
}

TEST_F(LiveEventsTest, AChristmasCheckpointPaysOnceOnEntry) {
  game.set("CurrentChristmasLevel", 553);
  launchOnDay(0);
  const int gems = G::Gems;
  const auto bundle = Bundle::open(*readFile(bakedFolder() / "host/rooms/event01"));
  // The event's room is among the host's files, so its bundle has to be mounted before the scene
  // can be opened.
  resources().mount(bundle);
  for (int visit = 0; visit < 2; ++visit) {
    game.open("Event01");
    game.wait(2);
    // The reward is shown on the first visit only, and the gems stay at 10 on the second.
    EXPECT_EQ(game.hasButton("OK"), visit == 0);
    EXPECT_EQ(G::Gems - gems, 10);
  }
  game.press("Continue");
  game.press("Close");
  game.press("Play");
  game.press("Checkpoint 3");
  game.press("Play Event");
  winLevel();
  game.waitUntil([] { return !WordGui::instance; }, "a way out of the level");
}

// One entry for eventsFile. The default level lets the cases leave out the last value when the
// level does not matter.
struct Listed {
  const char *name, *start, *end;
  int minLevel = 1;
};

// The events file, with dates around the driver's start on 1 January 2030 at 10:00 UTC.
std::string eventsFile(const std::vector<Listed>& events) {
  Json data = Json::object();
  // The numbers in the keys start at 1 and follow the order of the list.
  for (int number = 1; const Listed& event : events)
    data[fmt::format("EventData{}", number++)] = {{"eventName", event.name},
                                                  {"startDate", event.start},
                                                  {"endDate", event.end},
                                                  {"minLevelRequired", event.minLevel}};
  return writeJson({{"Data", data}});
}

TEST(EventSelection, TheLastQualifyingEventRunsUnlessTheSearchStopsOnTheWay) {
  struct Case {
    const char* what;
    std::vector<Listed> events;
    // Written into the save before the launch, as the selection depends on it.
    std::vector<std::pair<std::string, int>> stored;
    // A null pointer means that no such event is expected.
    const char *current, *nearby;
    int successes;
  };
  const Listed stack{"Stack Cards Event", "2029-12-31T00:00:00Z", "2030-01-05T00:00:00Z"};
  const Listed birthday{"Happy Birthday Event", "2030-01-01T00:00:00Z", "2030-01-03T00:00:00Z"};
  const Listed hearts{"2X Heart Event", "2029-12-30T00:00:00Z", "2030-01-04T00:00:00Z"};
  const Listed giftBoxSoon{"Gift Box Event", "2030-01-02T00:00:00Z", "2030-01-06T00:00:00Z"};
  // With two running events the later one wins, though each reports a success. Bought hearts end
  // the search at the heart event, so the card event behind it does not run, yet the nearby one is
  // still found. A completed last event leaves none running, not even the card event that had
  // qualified. An event one second short of three days ahead is near, and the one a second later
  // does not take its place. A required level of 50 rules out both kinds.
  const std::vector<Case> cases{
      {"two running", {stack, birthday}, {}, "Happy Birthday Event", nullptr, 2},
      {"hearts bought", {hearts, stack, giftBoxSoon}, {{"HeartForeverPurchased", 1}}, nullptr, "Gift Box Event", 0},
      {"last one complete",
       {stack, birthday, giftBoxSoon},
       {{"01/01/2030 00:00:00EventComplete", 1}},
       nullptr,
       "Gift Box Event",
       1},
      {"three days ahead",
       {{"Stack Cards Event", "2030-01-04T09:59:59Z", "2030-01-09T00:00:00Z"},
        {"Happy Birthday Event", "2030-01-04T10:00:00Z", "2030-01-09T00:00:00Z"}},
       {},
       nullptr,
       "Stack Cards Event",
       0},
      {"too early in the game",
       {{stack.name, stack.start, stack.end, 50}, {giftBoxSoon.name, giftBoxSoon.start, giftBoxSoon.end, 50}},
       {},
       nullptr,
       nullptr,
       0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Driver game;
    for (const auto& [key, value] : each.stored) game.set(key, value);
    game.launch();
    ASSERT_TRUE(DynamicEvents::instance);
    DynamicEvents& live = *DynamicEvents::instance;
    live.onlineData = false;
    const auto file = Bundle::open(zipOf({{"events/EventsData.json", eventsFile(each.events)}}));
    resources().mount(file);
    const Object listener;
    int successes = 0;
    // Added before the events are loaded, so that no success is missed.
    DynamicEvents::Success.add(&listener, [&successes] { ++successes; });
    game.waitUntil([&live] { return live.isOnline; }, "the events");
    game.wait(1);

    EXPECT_EQ(live.eventIsRunning, each.current != nullptr);
    // An empty name stands for no event on both sides, which also keeps a null name from the table
    // out of the comparison.
    EXPECT_EQ(live.currentEvent ? live.currentEvent->eventName : "", each.current ? each.current : "");
    EXPECT_EQ(live.eventIsNearby, each.nearby != nullptr);
    EXPECT_EQ(live.nearbyEvent ? live.nearbyEvent->eventName : "", each.nearby ? each.nearby : "");
    EXPECT_EQ(successes, each.successes);
  }
}

// Tries the same day in two years: the chapter opens from the menu on 24 December 2018, and in
// 2030 the press leads nowhere.
TEST(ChristmasWindow, TheOlderMenuLeadsToTheChapterOnlyOnceItHasOpened) {
  for (const int year : {2018, 2030}) {
    Driver game{{}, *DateTime::of(year, 12, 24)};
    game.set("EvaUnlocked", 1);
    game.launch();
    game.wait(3);
    game.open("OlderMenu");
    game.press("Allow");
    // The panel is switched on directly, without the menu steps that would lead to it.
    MainMenu::instance->selectStoryPanel->setActive(true);
    game.wait(6);
    game.press("Christmas Event");
    game.wait(1);
    ASSERT_EQ(game.hasScene("LevelSelectChristmas"), year == 2018);
    if (year != 2018) continue;
    game.press("Event Stats");
    game.waitForButton("Level 1");
    game.wait(1);
    EXPECT_FALSE(game.hasButton("Play Event"));
  }
}

}  // namespace
}  // namespace tessara
