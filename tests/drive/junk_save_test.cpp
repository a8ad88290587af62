#include "drive/bot.h"
#include "engine/base/strings.h"
#include "engine/io/bundle.h"
#include "support/game_test.h"

namespace tessara {
namespace {

using Save = std::map<std::string, Store::Value, std::less<>>;

Store::Value ofAnotherType(const Store::Value& value) {
  return std::holds_alternative<int>(value) ? Store::Value("7") : Store::Value(7);
}

Store::Value junkLike(const Store::Value& value, Random& random) {
  const auto oneOf = [&]<class T>(const std::vector<T>& list) { return list[random.range(0, countOf(list))]; };
  if (std::holds_alternative<int>(value))
    return oneOf(std::vector{-2'000'000'000, -7, -1, 0, 2, 99, 100'000, 2'000'000'000});
  if (std::holds_alternative<float>(value)) return oneOf(std::vector{-1.f, 3e38f, -INFINITY, NAN});
  const auto& text = std::get<std::string>(value);
  return oneOf(std::vector<std::string>{"", "junk \xff\xfe", "../..", "-1", "9223372036854775807", "[[]]", "{}",
                                        "12/31/9999 23:59:59", text.substr(0, text.size() / 2),
                                        replaceAll(text, "1", "2147483647"), replaceAll(text, ":", ":-9")});
}

// A real save, damaged in some way, must still launch and let the player play.
class JunkSaveTest : public GameTest {
 protected:
  // Far enough for a few rooms, the quests, the piggy bank and the events, with days between the sittings so that
  // the daily keys are there too.
  Save playedSave() {
    game.launch();
    Bot bot(game);
    bot.play(30);
    game.background(26 * 3600.0);
    bot.play(50);
    game.background(30 * 3600.0);
    game.wait(5);
    const Save save = store().all();
    game.kill();
    return save;
  }

  void playFrom(const Save& save) {
    Driver device({}, game.app.clock.utcNow());
    {
      Store stored(device.app.options.dataFolder);
      for (const auto& [key, value] : save) stored.set(key, value);
      stored.commit();
    }
    device.launch();
    Bot bot(device);
    bot.returnToPlay();
    for (int step = 0; step < 300; ++step) bot.step();
    bot.returnToPlay();
  }
};

TEST_F(JunkSaveTest, KeysOfTheWrongTypeReadAsTheirDefaults) {
  Save save = playedSave();
  for (auto& [key, value] : save) value = ofAnotherType(value);
  playFrom(save);
}

// A part of the keys at a time, since junk in one often hides the code that reads another.
TEST_F(JunkSaveTest, TheGamePlaysOnWithJunkInItsKeys) {
  const Save sound = playedSave();
  for (int seed = 1; seed <= 8; ++seed) {
    Save save = sound;
    for (auto& [key, value] : save) {
      Random random(crcOf(key + std::to_string(seed)));  // by name, so that a new key changes no other's junk
      if (random.range(0, 3) == 0) value = random.range(0, 8) == 0 ? ofAnotherType(value) : junkLike(value, random);
    }
    EXPECT_NO_THROW(playFrom(save)) << "seed " << seed;
  }
}

// Junk that takes away the tutorial's flags and the level together, in a room that once led the tutorial, must not
// leave the room without its Play button.
TEST_F(JunkSaveTest, AFurnishedFirstRoomOffersPlayWhateverTheTutorialKeysSay) {
  const Save sound = playedSave();
  struct Case {
    const char* room;
    Store::Value tutorialComplete, tutorialStep, played, level;
  };
  const Case cases[] = {
      {"Story1", 1, 6, 0, -7},
      {"Story2", 1, 6, Store::Value("7"), 0},
      {"Story2", 0, 2, 0, 0},
      {"Story2", Store::Value("7"), -7, 2, Store::Value("7")},
  };
  for (const auto& [room, tutorialComplete, tutorialStep, played, level] : cases) {
    Save save = sound;
    for (const char* key : {"ActiveStorySceneName", "LastStorySceneName", "currentStoryRoom"})
      save[key] = std::string(room);
    save["TutorialComplete"] = tutorialComplete;
    save["TutorialStep"] = tutorialStep;
    save["TutorialPlayMatch3Complete"] = played;
    save["Level"] = level;
    EXPECT_NO_THROW(playFrom(save)) << room << ", tutorial step " << std::get<int>(tutorialStep);
  }
}

}  // namespace
}  // namespace tessara
