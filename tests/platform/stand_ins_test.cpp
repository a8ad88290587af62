#include <gmock/gmock.h>

#include "drive/sight.h"
#include "platform/accounts.h"
#include "platform/adverts.h"
#include "platform/cloud_files.h"
#include "platform/consent.h"
#include "platform/notifications.h"
#include "platform/outside.h"
#include "platform/payments.h"
#include "platform/permissions.h"
#include "platform/platform.h"
#include "platform/sharing.h"
#include "platform/sheet.h"
#include "support/engine_test.h"

namespace tessara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// Stands for the game: one button over the whole screen, and a note of all that it is told.
struct Witness : Button {
  // The log belongs to the fixture, so it can still be read after the Witness has been destroyed.
  explicit Witness(Log& log) : log(log) {}
  void onPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
  Log& log;
};

class StandInsTest : public EngineTest {
 protected:
  // The fixture's members are built before this body runs, so relaunch() can already use world and
  // log.
  StandInsTest() { relaunch(); }

  void relaunch() {
    if (platform) frames(1);
    // The old platform goes before the game is launched again, and the new one comes after it.
    // world is kept, so its folder carries over from one to the other.
    platform.reset();
    launch([this](Node& scene) { game = scene.addFill("Game").add<Witness>(log); });
    platform.emplace(Settings{}, world);
  }
  void next(const std::string& service, const std::string& outcome) { scriptOutcome(world, service, outcome); }
  void press(const std::string& name) {
    frames(3);
    EXPECT_THAT(screenProblems(), IsEmpty());
    // The game's button covers the whole screen, so it would be listed here if a sheet let touches
    // through to it.
    for (const SeenButton& each : reachableButtons()) EXPECT_NE(each.name, "Game");
    tapAt(scenes().systemRoot().named(name).canvasPosition());
    frames(2);
  }
  // Five frames let pending answers arrive before the log is handed over and emptied.
  Log heard() { return frames(5), std::exchange(log, {}); }
  template <class Task>
  Task settled(Task task) {
    // An answer must not be there at the moment of the call, not even a failure; it comes on a
    // later frame. On return the task may still be pending, as it is after the outcome "never".
    EXPECT_FALSE(task.done());
    return frames(2), task;
  }

  void buy() {
    // The callback is tied to the game's component, which is what lets a late answer be dropped
    // once that is gone. The price is in hundredths, so 205 is heard as 2.05.
    payment_service::purchase({"gems", "100 gems", 205},
                              {game.get(), [this](const payment_service::Receipt& receipt) {
                                 log.push_back(receipt.paid ? receipt.storePrice : receipt.failureReason);
                               }});
  }
  void showVideo() {
    advert_service::load(Advert::Kind::Rewarded, "unit",
                         {game.get(), [this](std::shared_ptr<Advert> advert) {
                            if (!advert) return log.push_back("no advert");
                            advert->onClicked.add(game.get(), [this] { log.push_back("clicked"); });
                            advert->onRewarded.add(game.get(), [this] { log.push_back("rewarded"); });
                            advert->onClosed.add(game.get(), [this] { log.push_back("closed"); });
                            advert->onFailedToShow.add(game.get(), [this] { log.push_back("failed"); });
                            // Shown after all the handlers are in place, so none of its events can
                            // be missed. An advert can be shown once, hence the check that
                            // follows.
                            advert->show();
                            EXPECT_FALSE(advert->canShow());
                          }});
  }

  TempFolder services;
  Outside world{.servicesFolder = services.path(), .simulated = true};
  std::optional<Platform> platform;
  Ref<Witness> game;
  Log log;
};

TEST_F(StandInsTest, AnOrderHasOneOutcomeWhichComesAfterTheResume) {
  buy();
  press("Confirm purchase");
  EXPECT_THAT(heard(), ElementsAre("pause", "resume", "2.05"));

  buy();
  frames(3);
  // The back key closes the sheet and counts as a cancelled order, just like the scripted outcome
  // below.
  input().feedBack();
  EXPECT_THAT(heard(), ElementsAre("pause", "resume", "UserCancelled"));

  next("payment", "cancel");
  buy();
  EXPECT_THAT(heard(), ElementsAre("pause", "resume", "UserCancelled"));

  network.online = false;
  buy();
  // Offline no sheet comes up, so there is no pause and resume around the failure.
  EXPECT_THAT(heard(), ElementsAre("PurchasingUnavailable"));
}

TEST_F(StandInsTest, ALateAnswerToACallerThatHasGoneIsDropped) {
  next("payment", "delay");
  buy();
  // The delayed sheet is still absent after about 9 seconds and is up some 2 seconds later. The
  // caller is destroyed in between.
  frames(9 * 60);
  EXPECT_FALSE(Sheet::showing());
  game->node().destroy();
  frames(2 * 60);
  press("Confirm purchase");
  EXPECT_THAT(heard(), IsEmpty());
  // The sheet still has to release the pause, though nobody is left to hear its answer.
  EXPECT_FALSE(engine().paused());
}

TEST_F(StandInsTest, OnlyAVideoWatchedToItsEndIsRewarded) {
  showVideo();
  // The video is left before its end, so it closes without a reward.
  frames(4 * 60);
  press("Skip advert");
  EXPECT_THAT(heard(), ElementsAre("pause", "resume", "closed"));

  showVideo();
  press("Advert link");
  press("Close link");
  frames(5 * 60);
  press("Close advert");
  // The link was pressed in the middle of the video, but the game hears of it only after the
  // resume, in the order in which things happened.
  EXPECT_THAT(heard(), ElementsAre("pause", "resume", "clicked", "rewarded", "closed"));

  next("advert", "fail");
  showVideo();
  // Here the advert loads and then fails to show. Offline, the load itself gives a null advert.
  EXPECT_THAT(heard(), ElementsAre("failed"));

  network.online = false;
  showVideo();
  EXPECT_THAT(heard(), ElementsAre("no advert"));
}

TEST_F(StandInsTest, TheConsentFormComesUntilItIsAnswered) {
  using consent_service::Status;
  // One start of the game as far as consent goes; the result tells whether the form came up.
  const auto start = [this] {
    relaunch();
    consent_service::update({});
    frames(2);
    consent_service::showFormIfRequired({});
    frames(2);
    return Sheet::showing() != nullptr;
  };
  EXPECT_FALSE(start());
  EXPECT_EQ(consent_service::status(), Status::NotRequired);

  next("consent", "required");
  // Putting the decision off does not count as an answer, so the second round finds the form
  // again. Refusing does count.
  for (const char* answer : {"Decide later", "Refuse adverts"}) {
    ASSERT_TRUE(start());
    press(answer);
  }
  EXPECT_FALSE(start());
  // After a refusal the status is still Required, so the status alone does not tell whether the
  // form will come.
  EXPECT_EQ(consent_service::status(), Status::Required);

  // Forgets the answer, and the form comes again without "required" being scripted a second time.
  consent_service::reset();
  ASSERT_TRUE(start());
  press("Accept adverts");
  EXPECT_FALSE(start());
  EXPECT_EQ(consent_service::status(), Status::Obtained);
}

TEST_F(StandInsTest, TheChosenAccountSignsInSilentlyUntilSignOut) {
  const sign_in_service::Configuration asked{"client", true, true};
  // Nobody has chosen an account yet, so the silent way has to fail.
  EXPECT_TRUE(settled(sign_in_service::signInSilently(asked)).faulted());
  const auto abandoned = sign_in_service::signIn(asked);
  press("Cancel sign-in");
  EXPECT_TRUE(abandoned.cancelled());
  sign_in_service::signIn(asked);
  press("Account 2");

  // The choice was made before this relaunch, so it must have been stored to be found now.
  relaunch();
  const Account account = settled(sign_in_service::signInSilently(asked)).result();
  EXPECT_EQ(account.email, "player2@example.com");
  EXPECT_EQ(settled(auth_service::signIn(account.idToken, account.serverAuthCode)).result(), "user2");
  EXPECT_TRUE(settled(auth_service::signIn("forged", account.serverAuthCode)).faulted());
  sign_in_service::signOut();
  EXPECT_TRUE(settled(sign_in_service::signInSilently(asked)).faulted());
}

TEST_F(StandInsTest, ACloudObjectSurvivesEveryPutThatDoesNotSucceed) {
  const CloudObject object("saves", "folder/user1.json");
  const auto local = data / "transfer.json";
  EXPECT_TRUE(settled(object.get(local)).notFound());
  writeFile(local, "old");
  EXPECT_TRUE(settled(object.put(local)).succeeded());

  writeFile(local, "new");
  // None of the four may touch the stored "old". "delay" and "never" are still pending when
  // settled() returns, which also counts as not succeeded.
  for (const char* outcome : {"fail", "cancel", "never", "delay"}) {
    next("cloud-put", outcome);
    EXPECT_FALSE(settled(object.put(local)).succeeded()) << outcome;
  }
  relaunch();
  EXPECT_TRUE(settled(object.put(data / "absent")).faulted());
  EXPECT_TRUE(settled(CloudObject("saves", "../../outside").put(local)).faulted());
  network.online = false;
  const ServiceTask offline = settled(object.get(local));
  // Being offline must not look like a missing object, or a caller could take it for a player
  // without a save.
  EXPECT_TRUE(offline.faulted() && !offline.notFound());
  network.online = true;
  EXPECT_TRUE(settled(object.get(local)).succeeded());
  EXPECT_EQ(readFile(local), "old");

  // The second round removes an object that is already gone, and that is a success too.
  for (int time = 0; time < 2; ++time) EXPECT_TRUE(settled(object.remove()).succeeded());
  EXPECT_TRUE(settled(object.get(local)).notFound());
}

// Nobody is kept waiting on a service for good: a call that it does not answer within the longest wait is given up, and
// its answer, should one come after that, is dropped. A sheet pauses the game, and the time it is up does not count.
TEST_F(StandInsTest, ACallThatIsNotAnsweredWithinTheLongestWaitIsGivenUpAndItsLateAnswerIsDropped) {
  const auto seconds = [this](double time) { frames(static_cast<int>(time * 60)); };
  const CloudObject object("saves", "folder/user1.json");
  const auto local = data / "transfer.json";
  writeFile(local, "new");
  for (const char* outcome : {"never", "late"}) {
    SCOPED_TRACE(outcome);
    next("cloud-put", outcome);
    next("advert", outcome);
    const ServiceTask put = object.put(local);
    showVideo();
    // Stops one second short of the limit, then goes one second past it, so the limit is pinned
    // from both sides.
    seconds(kLongestWait - 1);
    EXPECT_FALSE(put.done());
    // Reads the log itself, since heard() would let five more frames pass.
    EXPECT_THAT(log, IsEmpty());
    seconds(2);
    EXPECT_TRUE(put.timedOut() && put.faulted());
    EXPECT_THAT(heard(), ElementsAre("failed"));
  }
  // Time enough for the answers scripted as "late". They must bring up no advert, write nothing to
  // the log and leave no object in the cloud.
  seconds(kLongestWait);
  EXPECT_FALSE(Sheet::showing());
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_TRUE(settled(object.get(local)).notFound());

  next("ab", "never");
  const ServiceTask startUp = abService().fetch();
  const auto account = sign_in_service::signIn({"client", true, true});
  frames(3);
  ASSERT_TRUE(Sheet::showing());
  // Twice the limit passes with the sheet up, and neither the sign-in nor the fetch behind it is
  // given up.
  seconds(2 * kLongestWait);
  press("Account 1");
  EXPECT_TRUE(account.succeeded());
  EXPECT_FALSE(startUp.done());
}

TEST_F(StandInsTest, NotificationsAreDeliveredAsTheLocalClockPassesThem) {
  namespace service = notification_service;
  // Five hours ahead of UTC, so a mix-up would show: three hours on, UTC is still two hours short
  // of the local time at scheduling, and nothing would be delivered.
  clock = Clock(clock.utcNow(), TimeSpan::fromHours(5));
  service::registerChannel({"channel"});
  // Number 21 is scheduled twice, and the second time, 2 hours, replaces the 9. After three hours
  // 22 and 21 have fired, and 23, due at 4, has not.
  for (const auto& [id, hours] : {std::pair{21, 9}, {21, 2}, {22, 1}, {23, 4}})
    service::schedule(id, "channel", {.fireTime = clock.localNow().addHours(hours)});
  clock.advance(3 * 3600);
  next("notification", "open");
  relaunch();
  EXPECT_EQ(service::status(22), service::Status::Delivered);
  EXPECT_EQ(service::status(23), service::Status::Scheduled);
  service::cancelDelivered();
  EXPECT_THAT(service::all(), ElementsAre(testing::Key(23)));
  // Of the two that were delivered, 21 fired last. The launch that it opened is the only one to
  // see it, as the next relaunch shows.
  EXPECT_EQ(openingNotificationId(), 21);
  relaunch();
  EXPECT_FALSE(openingNotificationId());
}

TEST_F(StandInsTest, APermissionRefusedTwiceIsNotAskedForAgain) {
  for (const auto expected : {PermissionStatus::Denied, PermissionStatus::DeniedForGood}) {
    requestPermission(Permission::Storage);
    EXPECT_EQ(permissionStatus(Permission::Storage), PermissionStatus::Pending);
    press("Deny");
    EXPECT_EQ(permissionStatus(Permission::Storage), expected);
  }
  relaunch();
  // Storage was refused twice, so this request brings up no sheet. The one "Allow" below therefore
  // goes to the notifications, and no second sheet follows.
  requestPermission(Permission::Storage);
  requestPermission(Permission::Notifications);
  press("Allow");
  EXPECT_FALSE(Sheet::showing());
  EXPECT_TRUE(hasPermission(Permission::Notifications));
  EXPECT_FALSE(hasPermission(Permission::Storage));
}

TEST_F(StandInsTest, LeavingTheGamePausesItAndPicturesGetNewNames) {
  openLink("https://example.com");
  EXPECT_THAT(heard(), ElementsAre("pause", "resume"));
  // Unlike the web link, this one does not leave the game, so there is no pause.
  openLink("social://page");
  EXPECT_THAT(heard(), IsEmpty());

  openShareSheet({"Subject", "Look at my room!", "Share via...", "picture"});
  press("Close share");
  EXPECT_EQ(readFile(services / "shared/picture1.png"), "picture");
  // The number in place of {0} goes up by itself, so the second picture does not overwrite the
  // first.
  for (const char* bytes : {"first", "second"}) EXPECT_TRUE(saveToGallery(bytes, "Album", "P{0}.png"));
  EXPECT_EQ(readFile(services / "gallery/Album/P1.png"), "first");
  EXPECT_EQ(readFile(services / "gallery/Album/P2.png"), "second");
}

}  // namespace
}  // namespace tessara
