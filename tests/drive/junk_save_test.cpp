#include <climits>
#include <cmath>
#include <regex>

#include "core/state/rewards.h"
#include "drive/bot.h"
#include "engine/base/strings.h"
#include "engine/io/bundle.h"
#include "engine/io/database.h"
#include "support/game_test.h"

namespace tessara {
namespace {

using Save = std::map<std::string, Store::Value, std::less<>>;
// What another writer or a damaged file can leave: numbers beyond the store's types, and nothing at all.
using Junk = std::map<std::string, Database::Cell, std::less<>>;

Database::Cell cellOf(const Store::Value& value) {
  if (auto* whole = std::get_if<int>(&value)) return static_cast<long long>(*whole);
  if (auto* real = std::get_if<float>(&value)) return static_cast<double>(*real);
  return std::get<std::string>(value);
}

Database::Cell ofAnotherType(const Store::Value& value) {
  return std::holds_alternative<int>(value) ? Database::Cell("7") : Database::Cell(7LL);
}

Database::Cell junkLike(const Store::Value& value, Random& random) {
  const auto oneOf = [&]<class T>(const std::vector<T>& list) { return list[random.range(0, countOf(list))]; };
  if (std::holds_alternative<int>(value))
    return oneOf(std::vector<long long>{INT_MIN, -2'000'000'000, -7, -1, 0, 2, 99, 100'000, 2'000'000'000, INT_MAX,
                                        2'147'483'648LL, -2'147'483'649LL, LLONG_MAX, LLONG_MIN});
  if (std::holds_alternative<float>(value)) return oneOf(std::vector<double>{-1, 3e38, 1e300, -INFINITY, NAN});
  const auto& text = std::get<std::string>(value);
  return oneOf(std::vector<std::string>{"", std::string(300'000, '9'), "junk \xff\xfe", "../..", "-1",
                                        "9223372036854775807", "[[]]", "{}", "12/31/9999 23:59:59",
                                        "02/30/2030 25:61:61", "0001-01-01T00:00:00Z", text.substr(0, text.size() / 2),
                                        replaceAll(text, "1", "2147483647"), replaceAll(text, ":", ":-9")});
}

// A few keys at a time, since junk in one often hides the code that reads another; chosen by name, so that a new key
// changes no other's junk.
Junk junkFor(const Save& save, int seed) {
  Junk junk;
  for (const auto& [key, value] : save) {
    Random random(crcOf(key + std::to_string(seed)));
    if (random.range(0, 3) != 0) {
      junk[key] = cellOf(value);
    } else {
      const int kind = random.range(0, 12);
      junk[key] = kind == 0 ? ofAnotherType(value) : kind == 1 ? Database::Cell() : junkLike(value, random);
    }
  }
  return junk;
}

// The seeds to run, "FIRST-LAST" in TESSARA_JUNK_SEEDS; a short stretch by default.
std::pair<int, int> seedRange() {
  const char* given = std::getenv("TESSARA_JUNK_SEEDS");
  const auto ends = split(given ? given : "", '-');
  const auto first = parseInt(ends.front()), last = parseInt(ends.back());
  return first && last && ends.size() == 2 ? std::pair(*first, *last) : std::pair(1, 9);
}

// A real save, damaged in some way, must still launch and let the player play.
class JunkSaveTest : public GameTest {
 protected:
  enum class Stage { New, Middle, Late };

  // The keys of a new game; far enough for a few rooms, the quests, the piggy bank and the events, with days between
  // the sittings so that the daily keys are there too; and further on.
  struct Played {
    Save save;
    DateTime end;
  };
  static const Played& played(Stage stage) {
    static std::map<Stage, Played> saves;
    if (!saves.contains(stage)) {
      Driver game;
      game.launch();
      Bot bot(game);
      if (stage == Stage::New) {
        game.wait(20);
      } else {
        bot.play(30);
        game.background(26 * 3600.0);
        bot.play(stage == Stage::Middle ? 50 : 140);
        game.background(30 * 3600.0);
        game.wait(5);
      }
      saves[stage] = {store().all(), game.app.clock.utcNow()};
      game.kill();
    }
    return saves.at(stage);
  }

  // No negative number on the screens that the bot passes, whatever the save held.
  static void expectNoNegativeNumberShown(const std::string& where) {
    static const std::regex negative(R"((^|[^\w-])-\d)");
    for (const std::string& text : visibleTexts())
      EXPECT_FALSE(std::regex_search(text, negative)) << where << ": " << text;
    for (const ERewardType kind :
         {ERewardType::Coins, ERewardType::Gems, ERewardType::Shuffle, ERewardType::Bulb, ERewardType::Glass})
      EXPECT_GE(balanceOf(kind), 0) << where;
  }

  static const Save& playedSave(Stage stage) { return played(stage).save; }

  void playFrom(const Junk& junk, Stage stage, const std::string& where = "") {
    Driver device({}, played(stage).end);
    { Store tables(device.app.options.dataFolder); }
    {
      Database database(device.app.options.dataFolder / "state.db");
      database.transaction([&] {
        for (const auto& [key, cell] : junk) database.run("REPLACE INTO state VALUES(?, ?)", {key, cell});
      });
    }
    device.launch();
    Bot bot(device);
    bot.returnToPlay();
    expectNoNegativeNumberShown(where);
    for (int step = 0; step < 300; ++step) bot.step();
    expectNoNegativeNumberShown(where);
    bot.returnToPlay();
  }
};

TEST_F(JunkSaveTest, KeysOfTheWrongTypeReadAsTheirDefaults) {
  Junk junk;
  for (const auto& [key, value] : playedSave(Stage::Middle)) junk[key] = ofAnotherType(value);
  playFrom(junk, Stage::Middle);
}

// Counters at the ends of the range must neither wrap round when counted on nor stop the game.
TEST_F(JunkSaveTest, EveryNumberAtEitherEndOfTheRange) {
  for (const long long end : {LLONG_MAX, static_cast<long long>(INT_MAX), static_cast<long long>(INT_MIN)}) {
    Junk junk;
    for (const auto& [key, value] : playedSave(Stage::Middle))
      junk[key] = std::holds_alternative<int>(value) ? Database::Cell(end) : cellOf(value);
    EXPECT_NO_THROW(playFrom(junk, Stage::Middle, std::to_string(end))) << end;
  }
}

// Each seed takes a new, a middle or a late save.
TEST_F(JunkSaveTest, TheGamePlaysOnWithJunkInItsKeys) {
  const auto [first, last] = seedRange();
  for (int seed = first; seed <= last; ++seed) {
    const Stage stage = Stage(seed % 3);
    const std::string where = fmt::format("seed {}, a {} save", seed,
                                          stage == Stage::New      ? "new"
                                          : stage == Stage::Middle ? "middle"
                                                                   : "late");
    EXPECT_NO_THROW(playFrom(junkFor(playedSave(stage), seed), stage, where)) << where;
  }
}

// Junk that takes away the tutorial's flags and the level together, in a room that once led the tutorial, must not
// leave the room without its Play button.
TEST_F(JunkSaveTest, AFurnishedFirstRoomOffersPlayWhateverTheTutorialKeysSay) {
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
    Save save = playedSave(Stage::Middle);
    for (const char* key : {"ActiveStorySceneName", "LastStorySceneName", "currentStoryRoom"})
      save[key] = std::string(room);
    save["TutorialComplete"] = tutorialComplete;
    save["TutorialStep"] = tutorialStep;
    save["TutorialPlayMatch3Complete"] = played;
    save["Level"] = level;
    Junk junk;
    for (const auto& [key, value] : save) junk[key] = cellOf(value);
    EXPECT_NO_THROW(playFrom(junk, Stage::Middle)) << room << ", tutorial step " << std::get<int>(tutorialStep);
  }
}

}  // namespace
}  // namespace tessara
