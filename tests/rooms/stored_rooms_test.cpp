/*
 * Checks that a stored scene name leads Play only into a room, and that any other value gives way
 * to the room of the player's progress. The first test calls that choice directly with a small
 * catalogue. The others put values into the save, the database file or a cloud record, start the
 * game and read back what is entered and stored. Their player has finished two rooms, which makes
 * Story3 the expected fallback.
 */
#include "rooms/stories/stored_rooms.h"

#include "cloud/record/player_cloud_data.h"
#include "core/state/game_constants.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/database.h"
#include "engine/io/store.h"
#include "support/menu_test.h"

namespace tessara {
namespace {

using G = GameConstants;

// With `secondFirst` the list runs Story2, Story1, Story3. Completing only Story2 therefore leads
// back to Story1, while in the plain order completing only Story1 leads on to Story2.
TEST(RoomOfProgress, IsTheFirstRoomOfTheListNotCompletedOrElseTheLast) {
  const std::vector<StoryCard> catalogue{{"Story1", 1}, {"Story2", 2}, {"Story3", 3}};
  const struct {
    bool secondFirst;
    std::vector<std::string> completed;
    std::string room;
  } cases[] = {{false, {}, "Story1"},
               {true, {}, "Story2"},
               {false, {"Story1"}, "Story2"},
               {true, {"Story2"}, "Story1"},
               {true, {"Story1", "Story2"}, "Story3"},
               {false, {"Story2"}, "Story1"},
               {false, {"Story1", "Story2", "Story3"}, "Story3"}};
  for (const auto& [secondFirst, completed, room] : cases)
    EXPECT_EQ(roomOfProgress(storyRooms(catalogue, secondFirst),
                             [&](const std::string& name) { return std::ranges::count(completed, name) > 0; }),
              room)
        << secondFirst << " " << join(completed, ",");
  // An empty list has no last room to fall back on, and the answer is still a room name.
  EXPECT_EQ(roomOfProgress({}, [](const std::string&) { return false; }), "Story1");
}

// A returning player who has finished the first two rooms and is in the middle of the third.
class StoredRoomTest : public MenuTest {
 protected:
  // Each line is copied, because a string_view does not own its text.
  StoredRoomTest() : listener([this](LogLevel, std::string_view line) { log.push_back(std::string(line)); }) {}

  static void prepare(Driver& device) {
    makeReturningPlayer(device, 2);
    device.set("ActiveSceneValue", 1);
    holdBackDeals(device);
  }
  // Restores a record of this player's that holds `name`, as Keep Cloud does, and starts the game again.
  static void restoreCloudRecordWith(Driver& device, const std::string& key, const std::string& name) {
    Json record = GetPlayerCloudData().ToJson();
    record[key] = name;
    SetPlayerCloudData(PlayerCloudData::FromJson(record).value());
    device.frame();
    device.relaunch();
  }
  // Counts lines, not occurrences: a line that holds the part twice counts once.
  long logged(const std::string& part) const {
    return std::ranges::count_if(log, [&](const std::string& line) { return contains(line, part); });
  }

  // Declared before the listener that appends to it: members are destroyed in reverse order, so
  // the vector outlives its writer.
  std::vector<std::string> log;
  LogListener listener;
};

// Play went nowhere after "Menu", and threw after "HUD".
TEST_F(StoredRoomTest, PlayEntersTheRoomOfTheProgressWhateverSceneTheSaveOrTheCloudNames) {
  for (const std::string name :
       {"Menu", "HUD", "Store", "Intro", "LevelBundle", "Settings", "TimerReward", "Workshop", "", "Story99"})
    for (const bool fromCloud : {false, true}) {
      SCOPED_TRACE(fmt::format("\"{}\" from the {}", name, fromCloud ? "cloud" : "save"));
      // The log belongs to the fixture and outlives each device. The same name is tried from the
      // save and from the cloud, so without this the second round would count two messages instead
      // of one.
      log.clear();
      Driver device;
      prepare(device);
      if (!fromCloud) device.set("ActiveStorySceneName", name);
      device.launch();
      if (fromCloud) restoreCloudRecordWith(device, "ActiveStorySceneName", name);
      device.press("Play");
      device.waitForScene("Story3");
      device.relaunch();
      EXPECT_EQ(device.getText("ActiveStorySceneName"), "Story3");
      // One message over launch, Play and relaunch: once Story3 has replaced the name, later reads
      // find a room and have nothing to report.
      EXPECT_EQ(logged(fmt::format("ActiveStorySceneName \"{}\" is not a room; Story3 is taken", name)), 1);
    }
}

// Nothing at all, as a NULL that another writer left, or a value of another type is no room either.
TEST_F(StoredRoomTest, PlayEntersTheRoomOfTheProgressWhenTheSaveHoldsNoTextForTheRoom) {
  for (const Database::Cell& held : {Database::Cell(), Database::Cell(7LL), Database::Cell(1.5)}) {
    SCOPED_TRACE(held.index());
    Driver device;
    prepare(device);
    // The row goes straight into the database file before the launch, so the game meets the odd
    // cell while it loads its state.
    Database(device.app.options.dataFolder / "state.db")
        .run("REPLACE INTO state VALUES(?, ?)", {"ActiveStorySceneName", held});
    device.launch();
    device.press("Play");
    device.waitForScene("Story3");
    device.relaunch();
    // Only the first key was spoiled, but all three stored names have to end up as the room
    // entered.
    for (const char* key : {"ActiveStorySceneName", "LastStorySceneName", "currentStoryRoom"})
      EXPECT_EQ(device.getText(key), "Story3") << key;
  }
}

// The counterpart of the tests above: a name that is a room wins over the progress, which alone
// would lead to Story3.
TEST_F(StoredRoomTest, PlayStillEntersTheRoomThatTheSaveOrTheCloudNames) {
  for (const bool fromCloud : {false, true}) {
    Driver device;
    prepare(device);
    device.set("Story4Locked", 1);
    if (!fromCloud) device.set("ActiveStorySceneName", "Story4");
    device.launch();
    if (fromCloud) restoreCloudRecordWith(device, "ActiveStorySceneName", "Story4");
    device.press("Play");
    device.waitForScene("Story4");
    // The log is not cleared between the rounds, so the second check covers both.
    EXPECT_EQ(logged("is not a room"), 0);
  }
}

// Each stored scene name keeps a room's, and reads any other as the room of the progress.
TEST_F(StoredRoomTest, EveryStoredSceneNameTakesOnlyARoom) {
  // Story100 is kept here, whereas Story99 is refused above: a number after "Story" does not by
  // itself make a room.
  const struct {
    const StoredText& stored;
    std::string value, reads;
  } cases[] = {
      {G::ActiveStorySceneName, "Story2", "Story2"},      {G::ActiveStorySceneName, "Event01", "Story3"},
      {G::LastStorySceneName, "Story5", "Story5"},        {G::LastStorySceneName, "Menu", "Story3"},
      {G::currentStorySceneName, "Story100", "Story100"}, {G::currentStorySceneName, "Story4", "Story4"},
      {G::currentStorySceneName, "HUD", "Story3"},        {G::currentStorySceneName, "Event01", "Story3"},
  };
  openMenu(2);
  for (const auto& [stored, value, reads] : cases) {
    game.set(stored.key(), value);
    // `get` runs first, and the next check reads the same key through the driver, so the
    // replacement has to be in the store and not only in the returned value.
    EXPECT_EQ(stored.get(), reads) << stored.key() << " " << value;
    EXPECT_EQ(game.getText(stored.key()), reads) << stored.key() << " " << value;
  }
  for (const StoredText* stored : {&G::ActiveStorySceneName, &G::LastStorySceneName, &G::currentStorySceneName})
    for (const auto& held :
         {std::optional<Store::Value>(), std::optional<Store::Value>(7), std::optional<Store::Value>(2.f)}) {
      // An empty optional stands for a missing key, so the key is removed; the other two put a
      // number where text belongs.
      held ? game.set(stored->key(), *held) : store().remove(stored->key());
      EXPECT_EQ(stored->get(), "Story3") << stored->key() << " " << (held ? held->index() : -1);
      EXPECT_EQ(game.getText(stored->key()), "Story3") << stored->key();
    }
}

}  // namespace
}  // namespace tessara
