#include "engine/io/store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/random.h"
#include "engine/io/files.h"
#include "support/temp_folder.h"

namespace tessara {
namespace {

class StoreTest : public testing::Test {
 protected:
  TempFolder data;
};

TEST_F(StoreTest, KeepsWhatWasCommittedWithItsType) {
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
    store.remove("removed");
    ASSERT_TRUE(store.commit());
    store.setInt("uncommitted", 1);
    store.writeStateFile("uncommitted.txt", "x");
  }
  Store store(data.path());
  const std::map<std::string, Store::Value, std::less<>> expected{
      {"int", std::numeric_limits<int>::min()}, {"float", 2.f}, {"digits", "12"}, {"empty", ""}, {awkwardKey, bytes}};
  EXPECT_EQ(store.all(), expected);
  EXPECT_EQ(store.getInt("digits", 7), 7);
  EXPECT_FALSE(store.readStateFile("uncommitted.txt"));
}

// Each frame sets twenty keys and a file to its own number, and says so once it is committed.
[[noreturn]] void countForEver(const std::filesystem::path& folder, int report) {
  Store store(folder);
  for (int frame = store.getInt("key0") + 1;; ++frame) {
    for (int key = 0; key < 20; ++key) store.setInt("key" + std::to_string(key), frame);
    store.writeStateFile("data/frame.txt", std::to_string(frame));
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
    close(ends[1]);
    ASSERT_GT(read(ends[0], &committed, sizeof committed), 0);
    usleep(random.next() % 5000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &committed, sizeof committed) > 0) continue;
    close(ends[0]);

    const Store store(data.path());
    const int frame = store.getInt("key0");
    ASSERT_FALSE(store.damagedCopy());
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
  for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_TRUE(readFile(copies[i]) == damaged[i]) << copies[i];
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
    const rlimit tight{64'000, usual.rlim_max};
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = store.commit();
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
  EXPECT_EQ(readFile(data / "data/rewards.txt"), "owed");
}

}  // namespace
}  // namespace tessara
