// Every screen that a player meets, in windows of shapes that the game shows with bands: none has a problem that
// `screen` reports, no button is cut by the screen's edge, and no text is too small to read, shrunk or not.
#include <set>

#include "core/language/language_pickers.h"
#include "core/state/game_constants.h"
#include "drive/bot.h"
#include "drive/monkey.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/io/localisation.h"
#include "engine/prelude.h"
#include "support/game_test.h"

namespace tessara {
namespace {

struct Sweep {
  Vec2 size;
  const char* language;
};

void PrintTo(const Sweep& sweep, std::ostream* out) {
  *out << fmt::format("{:.0f}x{:.0f} in {}", sweep.size.x, sweep.size.y, sweep.language);
}

class ScreenSweepTest : public GameTest, public testing::WithParamInterface<Sweep> {
 protected:
  static constexpr int kFramesBetweenLooks = 10;

  ScreenSweepTest() {
    chooseLanguage(GetParam().language);
    game.app.options.screenSize = GetParam().size;
    game.afterFrame = [this] {
      // Paused, the game stands still wherever it was, mid-tween too, under a sheet or in the background.
      if (game.frames() % kFramesBetweenLooks == 0 && engineRunning() && engine().readyToDraw() && !engine().paused())
        lookIfAtRest();
    };
  }

  // What the language picker leaves in the store, which the texts follow from the launch on.
  void chooseLanguage(const std::string& language) {
    const int position = languagePosition(language).value();
    game.set(GameConstants::Language.key(), storedLanguageValue(position));
    game.set(GameConstants::LanguageButtonNumber.key(), position);
    game.set("Localisation.Language", std::string(kLanguages[position].name));
  }

  // A screen is looked at once, when its buttons have stood still since the last look.
  void lookIfAtRest() {
    std::string screen = join(scenes().names(), ",");
    for (const SeenButton& each : reachableButtons())
      screen += fmt::format(" {}@{:.0f},{:.0f}", each.name, each.place.x, each.place.y);
    if (std::exchange(lastScreen_, screen) != screen || !screensSeen_.insert(screen).second) return;
    for (const std::string& problem : screenProblems()) problems_.insert(join(scenes().names(), ", ") + ": " + problem);
    for (const std::string& text : unreadableTexts())
      problems_.insert(join(scenes().names(), ", ") + ": text of " + text);
    for (const SeenButton& each : reachableButtons())
      if (each.cut) problems_.insert(join(scenes().names(), ", ") + ": a cut button " + each.name);
  }

  // Over a room: the panels that the room's buttons open, and those that open by themselves.
  void openEachOverlay(const std::string& under, std::initializer_list<const char*> overlays) {
    for (const char* overlay : overlays) {
      game.open(under);
      game.wait(3);
      game.open(overlay, true);
      game.wait(3);
    }
  }

  void expectNoProblems() {
    EXPECT_GT(screensSeen_.size(), 100);
    for (const std::string& problem : problems_) ADD_FAILURE() << problem;
  }

  std::string lastScreen_;
  std::set<std::string> screensSeen_, problems_;
};

TEST_P(ScreenSweepTest, ShowsEveryScreenWholeAndReadable) {
  game.launch();
  // From the first screen of all, the host's greeting, on.
  EXPECT_EQ(localisation().language().name, std::string_view(GetParam().language));
  const std::string greeting = localisation().translate("Tutorial/hostDialogue1_v_2_7_1");
  game.waitUntil([&] { return game.hasText(greeting); }, "the host's greeting");
  Bot bot(game);
  bot.play(16);     // a new player's road, and far enough for the live events
  game.relaunch();  // which reads the live events again
  game.wait(3);
  game.open(game.getText("currentStoryRoom"));
  for (int looks = 0; looks < 10 && !game.hasButton("Live Event"); ++looks)
    game.hasButton("Close") ? game.press("Close") : game.wait(1);
  game.press("Live Event");
  game.wait(2);
  Monkey(game).run(600);
  GameConstants::Language = GetParam().language;  // which the monkey may have changed
  applyStoredLanguage();
  openEachOverlay("Menu", {"Settings", "Language", "MoreGames", "RateApp"});
  openEachOverlay(scenes().activeName(),
                  {"Store", "SpecialDeal", "TimerReward", "Quests", "QuestUnlocked", "EventsUI", "Events"});
  for (const char* scene : {"Game", "Achievements", "OlderMenu", "OlderSettings", "OlderLanguage", "LevelSelect",
                            "LevelSelect5", "LevelSelectChristmas"}) {
    game.open(scene);
    game.wait(3);
  }
  expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(, ScreenSweepTest,
                         testing::Values(Sweep{{960, 1080}, "English"}, Sweep{{960, 1080}, "German"},
                                         Sweep{{960, 1080}, "Russian"}, Sweep{{1080, 1920}, "English"},
                                         Sweep{{1080, 1920}, "German"}, Sweep{{1080, 1920}, "Russian"}),
                         [](const auto& info) {
                           return fmt::format("{:.0f}x{:.0f}{}", info.param.size.x, info.param.size.y,
                                              info.param.language);
                         });

}  // namespace
}  // namespace tessara
