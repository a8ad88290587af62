/*
 * Checks a store of typed values and state files kept in one folder, mostly by closing it and
 * opening the folder again, since only what the next opening finds counts as saved. The inner
 * braces therefore matter: a second store on a folder throws while the first is alive. Some tests
 * go round the store and change the database or the files directly to stage damage or foreign
 * values. Others fork a child, which can be killed or give up its rights while the test process
 * goes on to judge what it left.
 */
#include "engine/io/store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/random.h"
#include "engine/io/database.h"
#include "engine/io/files.h"
#include "support/temp_folder.h"

namespace tessara {
namespace {

class StoreTest : public testing::Test {
 protected:
  TempFolder data;
};

TEST_F(StoreTest, KeepsWhatWasCommittedWithItsType) {
  // The length is given because the text holds a zero byte, at which a string made from the
  // literal alone would end. The key would break any statement that pasted it in instead of
  // binding it.
  const std::string awkwardKey = "'); DROP TABLE state; --", bytes("a\0\xff", 3);
  {
    Store store(data.path());
    store.setInt("int", std::numeric_limits<int>::min());
    store.setFloat("float", 2);
    store.setText("digits", "12");
    store.setText("empty", "");
    store.setText(awkwardKey, bytes);
    store.setInt("removed", 1);
    ASSERT_TRUE(store.commit());
    // Removed only after a commit has saved it, so the second commit must delete a stored key and
    // not merely drop a waiting one.
    store.remove("removed");
    ASSERT_TRUE(store.commit());
    store.setInt("uncommitted", 1);
    store.writeStateFile("uncommitted.txt", "x");
  }
  Store store(data.path());
  const std::map<std::string, Store::Value, std::less<>> expected{
      {"int", std::numeric_limits<int>::min()}, {"float", 2.f}, {"digits", "12"}, {"empty", ""}, {awkwardKey, bytes}};
  EXPECT_EQ(store.all(), expected);
  // Text that looks like a number is still text, so the fallback 7 comes back and not 12.
  EXPECT_EQ(store.getInt("digits", 7), 7);
  EXPECT_FALSE(store.readStateFile("uncommitted.txt"));
}

// Another writer, or a damaged record, can leave numbers that do not fit the store's types.
TEST_F(StoreTest, ReadsANumberOutOfItsTypesRangeAsTheNearestEnd) {
  {
    Store store(data.path());
    ASSERT_TRUE(store.commit());
  }
  const std::pair<Database::Cell, Store::Value> cases[] = {
      {41LL, 41},
      {-41LL, -41},
      {2'147'483'648LL, std::numeric_limits<int>::max()},
      {9'223'372'036'854'775'807LL, std::numeric_limits<int>::max()},
      {-2'147'483'649LL, std::numeric_limits<int>::min()},
      {std::numeric_limits<long long>::min(), std::numeric_limits<int>::min()},
      {0.5, 0.5f},
      {1e300, std::numeric_limits<float>::max()},
      {-1e300, -std::numeric_limits<float>::max()},
  };
  {
    // These rows bypass the store's own types. 2'147'483'648, one above the greatest int, must
    // read as 2'147'483'647, and 1e300 as the greatest float.
    Database database(data / "state.db");
    for (int i = 0; i < std::ssize(cases); ++i)
      database.run("REPLACE INTO state VALUES(?, ?)", {"key" + std::to_string(i), cases[i].first});
  }
  const Store store(data.path());
  for (int i = 0; i < std::ssize(cases); ++i) {
    const Store::Value* value = store.find("key" + std::to_string(i));
    ASSERT_TRUE(value) << i;
    EXPECT_EQ(*value, cases[i].second) << i;
  }
}

// Each frame sets twenty keys and a file to its own number, and says so once it is committed.
[[noreturn]] void countForEver(const std::filesystem::path& folder, int report) {
  Store store(folder);
  // Counting goes on from the frame the last round left, so a key or file that missed a commit
  // shows an older number than the rest.
  for (int frame = store.getInt("key0") + 1;; ++frame) {
    for (int key = 0; key < 20; ++key) store.setInt("key" + std::to_string(key), frame);
    store.writeStateFile("data/frame.txt", std::to_string(frame));
    // The report follows a successful commit, so every number the parent reads must already be
    // saved.
    if (!store.commit() || write(report, &frame, sizeof frame) < 0) _exit(1);
  }
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesWholeFrames) {
  Random random(1);
  for (int round = 0; round < 40; ++round) {
    int ends[2], committed = 0;
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) countForEver(data.path(), ends[1]);
    // The child must hold the only writing end, or the loop that drains the pipe after the kill
    // would never see its end.
    close(ends[1]);
    // Waits for the first report, so that the kill always falls after at least one commit.
    ASSERT_GT(read(ends[0], &committed, sizeof committed), 0);
    usleep(random.next() % 5000);
    kill(child, SIGKILL);
    // The child must be gone before the folder is opened again, as it may hold the folder until
    // then. The loop below then leaves the last number reported in committed.
    waitpid(child, nullptr, 0);
    while (read(ends[0], &committed, sizeof committed) > 0) continue;
    close(ends[0]);

    const Store store(data.path());
    const int frame = store.getInt("key0");
    ASSERT_FALSE(store.damagedCopy());
    // The kill can fall between a commit and its report: after a last report of 57 the store may
    // hold 57 or 58, but not 56.
    ASSERT_GE(frame, committed);
    for (int key = 1; key < 20; ++key) ASSERT_EQ(store.getInt("key" + std::to_string(key)), frame);
    ASSERT_EQ(readFile(data / "data/frame.txt"), std::to_string(frame));
  }
}

TEST_F(StoreTest, SetsEachDamagedDatabaseAsideUntouched) {
  {
    Store store(data.path());
    for (int key = 0; key < 2000; ++key) store.setInt("key" + std::to_string(key), key);
    store.commit();
  }
  const std::string sound = *readFile(data / "state.db");
  // Three kinds of damage: no database at all, one cut in half, and one whose start is intact but
  // has 200 bytes overwritten from byte 4096. The two thousand keys make the file long enough for
  // that, as replace throws when its position lies past the end.
  const std::string damaged[] = {std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(4096, 200, 200, '\xff')};
  std::vector<std::filesystem::path> copies;
  for (const std::string& bytes : damaged) {
    writeFile(data / "state.db", bytes);
    Store store(data.path());
    ASSERT_TRUE(store.damagedCopy());
    copies.push_back(*store.damagedCopy());
    EXPECT_TRUE(store.all().empty());
    store.setInt("fresh", 1);
    EXPECT_TRUE(store.commit());
  }
  // Compared only after the last round, so a copy overwritten by a later one would be noticed.
  for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_TRUE(readFile(copies[i]) == damaged[i]) << copies[i];
}

// A first launch writes the database's header at once, so an empty file beside the game's other files was emptied by
// something else.
TEST_F(StoreTest, AnEmptiedDatabaseIsSetAsideUnlessTheFolderIsNew) {
  writeFile(data / "state.db", "");
  {
    const Store store(data.path());
    EXPECT_FALSE(store.damagedCopy());
  }
  {
    Store store(data.path());
    store.setInt("coins", 5);
    store.writeStateFile("data/rewards.txt", "owed");
    ASSERT_TRUE(store.commit());
  }
  writeFile(data / "state.db", "");
  // With the log gone too, nothing is left from which SQLite could bring the saved values back.
  removePath(data / "state.db-wal");
  const Store store(data.path());
  ASSERT_TRUE(store.damagedCopy());
  EXPECT_EQ(readFile(*store.damagedCopy()), "");
  EXPECT_TRUE(store.all().empty());
}

TEST_F(StoreTest, RefusesASecondUserOfTheFolder) {
  std::optional<Store> first(data.path());
  EXPECT_THROW(Store{data.path()}, StoreError);
  first.reset();
  EXPECT_NO_THROW(Store{data.path()});
}

TEST_F(StoreTest, AFullDiskLosesNothingThatIsInMemory) {
  const std::string large(200'000, 'x');
  {
    Store store(data.path());
    store.setInt("coins", 5);
    store.setText("large", large);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again. At 64'000 bytes a file cannot take the text of 200'000.
    const rlimit tight{64'000, usual.rlim_max};
    // By default this signal ends the process; ignored, the write fails with an error that the
    // store can report.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = store.commit();
    // Put back before anything is checked, because the limit holds for every file the test process
    // writes.
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, handler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(store.getInt("coins"), 5);
    EXPECT_TRUE(store.commit());
  }
  const Store store(data.path());
  EXPECT_EQ(store.getInt("coins"), 5);
  EXPECT_TRUE(store.getText("large") == large);
}

// While the disk is full nothing reaches it, and what was saved before stays whole; once space returns, the next commit
// saves all that waited.
TEST_F(StoreTest, ASimulatedFullDiskFailsEveryCommitUntilSpaceReturns) {
  // The order matters, as both rounds share the folder: the first expects no rewards.txt, which
  // the second leaves behind.
  for (const bool spaceReturns : {false, true}) {
    {
      Store store(data.path());
      store.setInt("coins", 5);
      ASSERT_TRUE(store.commit());
      store.simulateFailure(Store::Failure::Full);
      store.setInt("coins", 6);
      store.writeStateFile("data/rewards.txt", "owed");
      EXPECT_FALSE(store.commit());
      EXPECT_FALSE(store.commit());
      EXPECT_TRUE(store.failing());
      EXPECT_EQ(store.getInt("coins"), 6);
      store.simulateFailure(spaceReturns ? Store::Failure::None : Store::Failure::Full);
      EXPECT_EQ(store.commit(), spaceReturns);
      EXPECT_EQ(store.failing(), !spaceReturns);
    }
    const Store store(data.path());
    EXPECT_FALSE(store.damagedCopy());
    EXPECT_EQ(store.getInt("coins"), spaceReturns ? 6 : 5);
    EXPECT_EQ(readFile(data / "data/rewards.txt"), spaceReturns ? std::optional<std::string>("owed") : std::nullopt);
  }
}

// What the child found, as its exit status: 0 when all was as it should be.
int openReadOnlySave(const std::filesystem::path& folder) try {
  constexpr uid_t kNobody = 65534;
  if (getuid() == 0) {  // root may write any file
    // Ownership is handed over while still root, so that the owner's read-only permission is the
    // one that applies to the child.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (chown(entry.path().c_str(), kNobody, kNobody) != 0) return 10;
    // The group goes before the user, because once root is given up the group can no longer be
    // changed.
    if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) return 10;
  }
  Store store(folder);
  if (store.getInt("coins") != 5) return 11;
  store.setInt("coins", 6);
  if (store.commit() || store.failure() != Store::Failure::Unwritable) return 12;
  for (const char* journal : {"state.db-wal", "state.db-shm"})
    if (std::filesystem::exists(folder / journal)) return 13;
  return 0;
} catch (const std::exception&) {
  return 14;
}

// A saved game that cannot be written is read, and its failure is not taken for a full disk. SQLite's journal, made
// beside it, would have been as unwritable as the file.
TEST_F(StoreTest, AReadOnlySaveIsReadAndToldFromAFullDisk) {
  {
    Store store(data.path());
    store.setInt("coins", 5);
    ASSERT_TRUE(store.commit());
  }
  std::filesystem::permissions(data / "state.db", std::filesystem::perms::owner_read);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // _exit keeps the child from returning into the test runner and from running the destructors
  // that belong to the parent, such as the temporary folder's.
  if (child == 0) _exit(openReadOnlySave(data.path()));
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::filesystem::permissions(data / "state.db", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(Store(data.path()).getInt("coins"), 5);
}

TEST_F(StoreTest, TheNextLaunchWritesAStateFileThatCouldNotBeWritten) {
  writeFile(data / "data", "a file where the folder should be");
  {
    Store store(data.path());
    store.writeStateFile("data/rewards.txt", "owed");
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(store.readStateFile("data/rewards.txt"), "owed");
  }
  removePath(data / "data");
  const Store store(data.path());
  // Nothing was committed through this store, so opening it must be what wrote the file.
  EXPECT_EQ(readFile(data / "data/rewards.txt"), "owed");
}

}  // namespace
}  // namespace tessara
