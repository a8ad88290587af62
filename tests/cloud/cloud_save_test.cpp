/*
 * Drives the game through its menus to check signing in, choosing between device and cloud
 * progress, backing up and deleting. Most tests first put one phone's progress into the cloud and
 * then move to a second data folder, so that one account meets two different sets of progress. The
 * cloud record is a JSON file under the services folder, which the tests read to see the cloud
 * side and overwrite to stage a damaged or differing copy. Faults are queued with game.next, by
 * service and outcome, ahead of the action that is to meet them.
 */
#include "cloud/record/player_cloud_data.h"
#include "cloud/storage/kivo_cloud_storage.h"
#include "core/hub/dont_destroy.h"
#include "drive/bot.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/localisation.h"
#include "platform/service_task.h"
#include "support/menu_test.h"
#include "support/temp_folder.h"

namespace tessara {
namespace {

// Two phones with one account. The first is at level 31, the second at level 5.
class CloudSaveTest : public MenuTest {
 protected:
  // Leaves the first phone signed in, with the settings open and its progress in the cloud. A
  // failed ASSERT_EQ returns from this helper alone, so the calling test runs on.
  void backUpFirstPhone() {
    openMenu(3);
    // The values go in before the sign-in, because that is what uploads them when the account has
    // no copy yet.
    game.set("Level", 31);
    game.set("Coins", 4321);
    game.set("PayerUserType", 1);
    game.press("Settings");
    signIn();
    game.waitForButton("Delete Progress");
    game.waitForButton("Close");
    ASSERT_EQ(cloudLevel(), 31);
  }
  // The folder changes between quit and the next launch, so the game starts without the first
  // phone's keys. The services folder stays the same, which is how the cloud copy survives the
  // change of phone.
  void takeSecondPhone() {
    backUpFirstPhone();
    game.quit();
    game.app.options.dataFolder = second.path();
    openMenu();
    game.press("Settings");
  }
  void signIn(const std::string& button = "Sign In") {
    game.press(button);
    game.press("Account 1");
  }
  std::filesystem::path object() const {
    return game.app.outside.servicesFolder / "cloud/saves/tsglandroidstorage/user1tsglvqs.json";
  }
  Json cloudRecord() const { return parseJson(readFile(object()).value_or("")); }
  // Reads the "level" member and not "gc_37", the record's second copy of the level. A record
  // without it, as after a delete, gives -1, which no test takes for progress.
  int cloudLevel() const { return intOf(cloudRecord(), "level", -1); }
  bool owns() { return game.getInt("CheckServerPanelData") == 1; }
  // Starts an upload as the game would, without a button. It finishes some time later, so callers
  // wait before they look at the cloud.
  static void backUp() { DontDestroy::instance->kivoCloudStorage->UploadGameData(); }

  TempFolder second;
};

TEST_F(CloudSaveTest, ASecondPhoneTakesTheCloudCopyAndPlaysOn) {
  std::string log;
  // Listens from before the first sign-in, so the check at the end covers both phones.
  const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
  takeSecondPhone();
  signIn();
  game.waitForButton("Keep Cloud");
  // The back key must not dismiss the choice or settle it: both levels are still on show half a
  // second later.
  game.back();
  game.wait(0.5);
  EXPECT_TRUE(game.hasText("LEVEL 31") && game.hasText("LEVEL 5") && game.hasText("4321"));
  expectCleanScreen();
  // "No" leads back to the choice, and "Keep Cloud" alone settles nothing until "Yes" confirms it,
  // so the device does not own the copy yet.
  for (const char* name : {"Keep Device", "No", "Keep Cloud"}) game.press(name);
  EXPECT_FALSE(owns());

  game.press("Yes");
  // An empty diff means that what the device would now send equals the record it took, member for
  // member.
  EXPECT_EQ(Json::diff(GetPlayerCloudData().ToJson(), cloudRecord()), Json::array());
  game.waitForScene("CloudEmptyScene");
  game.press("Settings");
  game.waitForButton("Delete Progress");
  EXPECT_EQ(game.getInt("Level"), 31);
  game.press("Close");
  game.press("Play");
  // A higher level on the second phone shows that its own backups now reach the cloud.
  game.set("Level", 32);
  backUp();
  game.waitUntil([&] { return cloudLevel() == 32; }, "the next backup");
  game.wait(6);
  EXPECT_FALSE(fileExists(second / "trash.json"));
  for (const char* secret : {"local-token", "local-code", "user1", "account1", "example.com", "Player 1"})
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
}

// The record holds the level and the coins twice over. Where the copies differ, the panel shows those that stay.
TEST_F(CloudSaveTest, ThePanelShowsTheProgressThatKeepCloudRestores) {
  takeSecondPhone();
  Json record = cloudRecord();
  // Changes one copy of each value. "gc_37" and "gc_27" still hold 31 and 4321, and those are what
  // a restore writes.
  record["level"] = 44;
  record["coins"] = 999;
  writeFile(object(), writeJson(record));
  signIn();
  game.waitForButton("Keep Cloud");
  EXPECT_TRUE(game.hasText("LEVEL 31") && game.hasText("4321"));
  EXPECT_FALSE(game.hasText("LEVEL 44") || game.hasText("999"));
  for (const char* name : {"Keep Cloud", "Yes"}) game.press(name);
  game.waitForScene("CloudEmptyScene");
  EXPECT_EQ(game.getInt("Level"), 31);
  EXPECT_EQ(game.getInt("Coins"), 4321);
}

// A level or a balance that no stored key can hold is not offered as some other number.
TEST_F(CloudSaveTest, ACopyWithANumberOutOfItsRangeIsNotOffered) {
  takeSecondPhone();
  // Each case starts from the intact record, so a refusal can come from the one changed member
  // alone.
  const std::string whole = *readFile(object());
  // 2147483648 is one more than a 32-bit int holds; -3 and 1.5 fit no level, coin or gem count.
  for (const auto& [key, value] : {std::pair{"gc_37", Json(2147483648LL)},
                                   {"gc_37", Json(-3)},
                                   {"gc_37", Json(1.5)},
                                   {"gc_27", Json(-3)},
                                   {"gc_30", Json(2147483648LL)}}) {
    SCOPED_TRACE(fmt::format("{} {}", key, writeJson(value)));
    Json record = parseJson(whole);
    record[key] = value;
    writeFile(object(), writeJson(record));
    signIn();
    game.waitForButton("Retry");
    EXPECT_TRUE(game.hasText("Your cloud save could not be read. Nothing on this device was changed."));
    EXPECT_FALSE(game.hasButton("Keep Cloud"));
    game.press("Close");
    EXPECT_FALSE(owns());
    EXPECT_EQ(game.getInt("Level"), 5);
  }
}

TEST_F(CloudSaveTest, KeepingTheDeviceReplacesTheCloudCopy) {
  takeSecondPhone();
  signIn();
  // The cloud is checked right after "Close", with no wait in between, so the upload has to be
  // over by then.
  for (const char* name : {"Keep Device", "Yes", "Close"}) game.press(name);
  EXPECT_EQ(cloudLevel(), 5);
  EXPECT_TRUE(owns());
}

TEST_F(CloudSaveTest, TheBotKeepsItsOwnProgressAndPlaysOn) {
  takeSecondPhone();
  signIn();
  game.waitForButton("Keep Cloud");
  // Level 5 in the cloud afterwards shows that the bot answered the open choice with the device;
  // the cloud's answer would have left 31.
  Bot(game).returnToPlay();
  EXPECT_EQ(cloudLevel(), 5);
}

TEST_F(CloudSaveTest, ASignInThatGoesWrongChangesNeitherSide) {
  takeSecondPhone();
  const auto expectUntouched = [&] {
    EXPECT_FALSE(owns());
    EXPECT_EQ(game.getInt("Level"), 5);
    EXPECT_EQ(cloudLevel(), 31);
  };
  // Three services with four outcomes each make twelve sign-ins. Every one has to end back at the
  // settings with both sides as they were, or the next could not begin.
  for (const std::string service : {"sign-in", "auth", "cloud-get"})
    for (const std::string outcome : {"fail", "cancel", "never", "late"}) {
      SCOPED_TRACE(service + " " + outcome);
      game.next(service, outcome);
      // A fault in the sign-in itself ends the flow at the first press, before there is an account
      // to pick.
      service == "sign-in" ? game.press("Sign In") : signIn();
      if (service == "sign-in" && outcome == "cancel") {
        game.waitForButton("Close");  // the player's own choice, and no failure
      } else {
        // "never" ends when the game gives up by itself, so the test waits ten seconds longer than
        // the longest wait.
        game.waitForButton("Retry", kLongestWait + 10);
        game.press("Close");
      }
      if (outcome == "late") {
        // Lets the late answer arrive after the game has given up on it; it must not reopen the
        // choice or restore anything.
        game.wait(kLongestWait + 10);
        EXPECT_TRUE(game.hasButton("Sign In") && game.hasButton("Close"));
        EXPECT_FALSE(fileExists(second / "trash.json"));
      }
      expectUntouched();
    }

  const std::string whole = *readFile(object());
  // Cuts the record off after 500 bytes. The size is checked again below, because an unreadable
  // copy must not be overwritten either.
  writeFile(object(), whole.substr(0, 500));
  signIn();
  game.waitForButton("Retry");
  EXPECT_TRUE(game.hasText("Your cloud save could not be read. Nothing on this device was changed."));
  EXPECT_EQ(readFile(object())->size(), 500u);
  writeFile(object(), whole);
  signIn("Retry");
  game.waitForButton("Keep Cloud");
  // Ending the game while the choice is open counts as no choice.
  game.kill();
  expectUntouched();
}

// A player who cancels on the accounts' sheet has changed their mind: the settings stand as before, and the next
// sign-in goes through. A sign-in that fails still says so.
TEST_F(CloudSaveTest, ACancelledSignInReturnsToTheSettingsWithNothingShown) {
  takeSecondPhone();
  const std::string failed = localisation().translate("CloudSave/signInFailed");
  game.press("Sign In");
  game.press("Cancel sign-in");
  // Leaves time for a message that comes up with a delay.
  game.wait(3);
  EXPECT_FALSE(game.hasText(failed));
  EXPECT_FALSE(game.hasButton("Retry"));
  for (const char* name : {"Sign In", "Close", "Privacy"}) EXPECT_TRUE(game.hasButton(name)) << name;
  expectCleanScreen();

  game.next("sign-in", "fail");
  game.press("Sign In");
  game.waitForButton("Retry");
  game.wait(1);
  EXPECT_TRUE(game.hasText(failed));
  game.press("Close");
  signIn();
  game.waitForButton("Keep Cloud");
  EXPECT_FALSE(owns());
}

// Reading a record of tens of megabytes held one frame up for seconds; one over the cap is not read at all.
TEST_F(CloudSaveTest, ARecordOverTheCapIsLeftUnreadAndOneAtItIsTaken) {
  constexpr std::size_t kCap = 1 << 20;
  takeSecondPhone();
  const Json whole = cloudRecord();
  // The member is added empty first, so that its name and quotes are counted. Each x then adds one
  // byte: a record of 5,000 bytes with the empty member needs 1,043,576 of them to reach
  // 1,048,576. A size below the record's own would wrap around.
  const auto paddedTo = [&](std::size_t size) {
    Json record = whole;
    record["padding"] = "";
    record["padding"] = std::string(size - writeJson(record).size(), 'x');
    return writeJson(record);
  };
  writeFile(object(), paddedTo(kCap + 1));
  signIn();
  game.waitForButton("Retry");
  EXPECT_TRUE(game.hasText("Your cloud save is too large to be read. Nothing on this device was changed."));
  EXPECT_EQ(readFile(object())->size(), kCap + 1);
  EXPECT_FALSE(owns());
  EXPECT_EQ(game.getInt("Level"), 5);

  // Exactly at the cap the record is still read, so the limit itself is allowed.
  writeFile(object(), paddedTo(kCap));
  signIn("Retry");
  game.waitForButton("Keep Cloud");
  EXPECT_TRUE(game.hasText("LEVEL 31"));
}

TEST_F(CloudSaveTest, AFailedBackupIsSilentAndLeavesTheOldCopy) {
  backUpFirstPhone();
  game.set("Level", 40);
  for (const std::string outcome : {"fail", "cancel", "never", "late"}) {
    game.next("cloud-put", outcome);
    backUp();
    // A late put needs the game's own wait to run out and then time for the answer to arrive.
    game.wait(outcome == "late" ? 2 * kLongestWait + 10 : 6);
    EXPECT_EQ(cloudLevel(), 31) << outcome;
    // The settings still show, so no failure panel has covered them.
    EXPECT_TRUE(game.hasButton("Language")) << outcome;
  }
  // No fault is queued now, and the launch sends level 40 without a button being pressed.
  game.relaunch();
  game.waitUntil([&] { return cloudLevel() == 40; }, "the start-up backup");
}

TEST_F(CloudSaveTest, PlayBacksUpWithTheNinthWinOfARun) {
  backUpFirstPhone();
  game.press("Close");
  Bot bot(game);
  // Levels 31 to 38 are eight wins, which send nothing. Level 39 is the ninth, and the record then
  // holds the level that follows it, 40.
  bot.play(38);
  game.wait(6);
  EXPECT_EQ(cloudLevel(), 31);
  bot.play(39);
  game.waitUntil([&] { return cloudLevel() == 40; }, "the backup after the ninth win");
}

TEST_F(CloudSaveTest, ADeleteThatGoesWrongKeepsTheAccountAndItsCopy) {
  backUpFirstPhone();
  for (const std::string outcome : {"fail", "cancel", "never", "late"}) {
    game.next("cloud-delete", outcome);
    for (const char* name : {"Delete Progress", "Yes"}) game.press(name);
    game.waitForButton("Retry", kLongestWait + 10);
    game.press("Close");
    // A late answer to the delete, arriving after the game gave up, must not take the account or
    // its copy away.
    if (outcome == "late") game.wait(kLongestWait + 10);
    EXPECT_TRUE(owns()) << outcome;
    EXPECT_EQ(cloudLevel(), 31) << outcome;
  }
}

// The silent backups and the player's own sign-in each give up on a put that is not answered, so that neither a
// delete nor the player waits on it for good, and a put answered after that leaves the cloud as it was.
TEST_F(CloudSaveTest, APutThatIsNotAnsweredHoldsUpNothingForGood) {
  openMenu(3);
  game.press("Settings");
  // The account has no copy yet, so this sign-in has to put one, and that put is what goes
  // unanswered.
  game.next("cloud-put", "never");
  signIn();
  game.waitForButton("Retry", kLongestWait + 10);
  EXPECT_FALSE(fileExists(object()));
  game.next("cloud-put", "late");
  signIn("Retry");
  game.waitForButton("Retry", kLongestWait + 10);
  game.press("Close");
  game.wait(kLongestWait + 10);
  EXPECT_FALSE(fileExists(object()));

  backUp();
  game.waitUntil([&] { return fileExists(object()); }, "the next backup");
  game.next("cloud-put", "never");
  backUp();
  game.wait(4);
  for (const char* name : {"Delete Progress", "Yes"}) game.press(name);
  // The delete has to sit out the unanswered backup before its own turn comes, hence twice the
  // longest wait.
  game.waitUntil([&] { return !fileExists(object()); }, "the delete", 2 * kLongestWait);
  game.waitForButton("Sign In");
  EXPECT_FALSE(owns());
}

TEST_F(CloudSaveTest, DeleteNeedsTheNetworkAndOutlastsARunningBackup) {
  backUpFirstPhone();
  game.network(false);
  for (const char* name : {"Delete Progress", "Yes"}) game.press(name);
  game.waitForButton("Retry");
  EXPECT_TRUE(owns());

  game.network(true);
  // This backup is still running when "Retry" repeats the delete. Were the delete not to wait for
  // it, the put could land afterwards and bring the object back.
  game.next("cloud-put", "delay");
  backUp();
  game.wait(4);
  game.press("Retry");
  game.wait(15);
  EXPECT_FALSE(fileExists(object()));
  EXPECT_FALSE(owns());
  // After a delete the stored address is the text "null", not a missing key. The progress on the
  // device stays.
  EXPECT_EQ(game.getText("UserEmail"), "null");
  EXPECT_EQ(game.getInt("Level"), 31);
  EXPECT_TRUE(game.hasButton("Sign In") && game.hasButton("Close"));
}

}  // namespace
}  // namespace tessara
