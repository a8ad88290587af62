// What is measured without a window: the game's own work in each frame.
#include "bench.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "engine/prelude.h"
#include "rooms/room/game_manager.h"

namespace tessara::bench {
namespace {

// Times each frame of a driven game on the processor's clock, which other programs' turns do not move.
class FrameTimes : public Object {
 public:
  struct Longest {
    double time = 0;
    std::string scene;
  };

  explicit FrameTimes(Driver& game) {
    game.beforeFrame = [this] { frame_ = Stopwatch(CLOCK_THREAD_CPUTIME_ID); };
    game.afterFrame = [this] { record(frame_.elapsed() - std::exchange(hostTime_, 0)); };
    // In the real game the web host works on threads of its own.
    auto& host = game.app.network.localHandler;
    host = [this, answer = host](const std::string& target) {
      const Stopwatch watch(CLOCK_THREAD_CPUTIME_ID);
      WebResponse response = answer(target);
      hostTime_ += watch.elapsed();
      return response;
    };
    listen();
  }

  // Again after each launch, which makes the scenes anew.
  void listen() {
    scenes().sceneLoaded.add(this, [this](const std::string& name, LoadMode) { loaded_ = name; });
  }

  std::vector<double> inLevels;
  std::map<std::pair<int, std::string>, std::vector<double>> inRooms;  // by number of pieces, and scene
  Longest longestFrame, longestLoad;

 private:
  void record(double time) {
    const std::string loaded = std::exchange(loaded_, ""), scene = scenes().activeName();
    Longest& longest = loaded.empty() ? longestFrame : longestLoad;
    if (time > longest.time) longest = {time, loaded.empty() ? scene : loaded};
    if (!loaded.empty()) return;
    if (scenes().isLoaded("Game"))
      inLevels.push_back(time);
    else if (const auto& room = GameManager::instance)
      inRooms[{room->totalNumOfObjectsToBeUnlocked, scene}].push_back(time);
  }

  Stopwatch frame_;
  double hostTime_ = 0;
  std::string loaded_;
};

}  // namespace

void measurePlaythrough() {
  Driver game;
  game.launch();
  FrameTimes times(game);
  const Stopwatch whole;
  Bot(game).play(kLastLevel);
  const double played = static_cast<double>(game.frames()) / 60, taken = whole.elapsed() / 1000;
  // The second launch downloads the level bundle, and the third opens it from the cache.
  for (int launch = 2; launch <= 3; ++launch) {
    game.relaunch();
    times.listen();
    game.wait(30);
  }

  const auto& [fullest, inFullest] = *times.inRooms.rbegin();
  report("Logic per frame in a level, 99th percentile", percentile(times.inLevels, 99), "ms", 1);
  report(fmt::format("Logic per frame in {} ({} pieces), 99th percentile", fullest.second, fullest.first),
         percentile(inFullest, 99), "ms", 1);
  report("Longest frame that loads no scene (in " + times.longestFrame.scene + ")", times.longestFrame.time, "ms", 16);
  report("Longest scene load (" + times.longestLoad.scene + ")", times.longestLoad.time, "ms", 100);
  note("Game time of the playthrough", played / 3600, "hours");
  report("Speed of the playthrough against real time", played / taken, "times", 200, Bound::AtLeast);
}

void measureDrag() {
  Driver game;
  game.launch();
  Bot bot(game);
  bot.play(3);
  bot.returnToPlay();
  const SeenBoard board = game.board();
  const std::string word = board.words.at(0);
  const std::vector<Vec2> places = board.placesOf(board.pathOf(word));
  input().feedPress(places.at(0));
  game.frame();
  input().feedMove(places.at(1));
  int frames = 0;
  for (; frames < 60 && !std::ranges::count(visibleTexts(), word.substr(0, 2)); ++frames) game.frame();
  report("Until a letter that is dragged over shows in the word", frames, "frames", 1);
}

}  // namespace tessara::bench
