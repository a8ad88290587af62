#include "drive/monkey.h"

#include "core/developer/cheats.h"
#include "core/state/game_constants.h"
#include "core/state/rewards.h"
#include "drive/driver.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"

namespace tessara {
namespace {

constexpr int kActionsBetweenChecks = 150;
constexpr int kActionsInCircles = 20;
constexpr std::size_t kActionsRemembered = 25;

template <class List>
auto oneOf(Random& random, const List& list) {
  return list[random.range(0, countOf(list))];
}

}  // namespace

// The frame count is in the seed so that a second run on one game does not repeat the first.
Monkey::Monkey(Driver& game) : game_(game), random_(game.app.options.seed * 1000003 + game.frames()), bot_(game) {}

void Monkey::run(int actions) {
  if (!game_.app.running()) throw DriveError("the game is not running");
  int done = 0;
  try {
    while (done < actions) {
      actOnce();
      checkBalances();
      checkCounters();
      for (const std::string& scene : scenes().names()) scenesSeen_.insert(scene);
      if (++done % kActionsBetweenChecks == 0 || done == actions || goesInCircles()) checkWayBack();
    }
  } catch (const DriveError& error) {
    throw DriveError(fmt::format("after {} actions, {}; the last were: {}", done, error.what(),
                                 join({lastActions_.begin(), lastActions_.end()}, ", ")));
  }
}

void Monkey::actOnce() {
  static constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
      {48, &Monkey::tapButton},   {6, &Monkey::tapButtonTwice}, {4, &Monkey::tapAnywhere},  {3, &Monkey::dragAnywhere},
      {6, &Monkey::traceLetters}, {9, &Monkey::pressBack},      {10, &Monkey::wait},        {8, &Monkey::letBotPlay},
      {2, &Monkey::pause},        {1, &Monkey::switchNetwork},  {2, &Monkey::upsetService}, {1, &Monkey::restart}};
  int roll = random_.range(0, 100);
  const auto chosen = std::ranges::find_if(kPercentages, [&](const auto& each) { return (roll -= each.first) < 0; });
  const int level = GameConstants::NormalLevel;
  (this->*chosen->second)();
  restartIfStoreWasEmptied();
  // Not always by a win: the testers' level steps and their clearing move it too.
  if (chosen->second != &Monkey::letBotPlay && game_.app.running() && GameConstants::NormalLevel != level)
    bot_.forgetOffersSeen();
  // Often less than a panel takes to open or close.
  if (game_.app.running()) game_.wait(oneOf(random_, std::array{0.0, 0.05, 0.2, 0.5, 1.0}));
  if (!game_.app.running()) game_.launch();
}

// The testers' Delete Keys leaves a game running on what it read before, which it then saves in part: no player's
// game could be in that state, and a tester starts again at once. Clear Data closes the game by itself. Every launch
// stores its count.
void Monkey::restartIfStoreWasEmptied() {
  if (!game_.app.running() || store().has(GameConstants::GameLaunchCounterReal.key())) return;
  if (const auto& cheats = Cheats::instance; cheats && cheats->resetPanel->activeSelf()) return;
  note("kill, for the store was emptied");
  game_.kill();
}

void Monkey::checkBalances() {
  using enum ERewardType;
  for (const ERewardType kind : {Coins, Gems, Shuffle, Bulb, Glass})
    if (balanceOf(kind) < 0)
      throw DriveError(fmt::format("the balance of {} is {}", rewardIcon(kind), balanceOf(kind)));
}

// A value changed in the last frame reaches its counter in the next, and one that counts takes half a second more.
void Monkey::checkCounters() {
  if (!game_.app.running() || countersBehind().empty()) return;
  game_.wait(0.6);
  if (!game_.app.running()) return;
  for (const SeenCounter& each : countersBehind())
    throw DriveError(
        fmt::format("the counter {} of {} shows {}, but {} is held", each.name, each.key, each.shows, each.held));
}

// A dead end has to be checked before the next restart hides it.
bool Monkey::goesInCircles() {
  ++actionsWithoutNews_;
  for (const SeenButton& each : reachableButtons())
    if (buttonsSeen_.insert(each.name).second) actionsWithoutNews_ = 0;
  return actionsWithoutNews_ >= kActionsInCircles;
}

void Monkey::checkWayBack() {
  buttonsSeen_.clear();
  actionsWithoutNews_ = 0;
  note("back to play");
  game_.network(true);
  game_.app.outside.scriptedOutcomes.clear();
  game_.events();
  bot_.returnToPlay();
}

void Monkey::note(std::string action) {
  logDebug("The monkey: {}", action);
  lastActions_.push_back(std::move(action));
  if (lastActions_.size() > kActionsRemembered) lastActions_.pop_front();
}

Vec2 Monkey::anyPlace() { return {random_.between(0, viewport().pixels.x), random_.between(0, viewport().pixels.y)}; }

void Monkey::tapButton() {
  const auto buttons = reachableButtons();
  if (buttons.empty()) return wait();
  const SeenButton button = oneOf(random_, buttons);
  note("tap " + button.name);
  game_.tapAt(button.place);
}

void Monkey::tapButtonTwice() {
  tapButton();
  note("again");
  if (game_.app.running()) game_.tapAt(input().position());
}

void Monkey::tapAnywhere() {
  note("tap somewhere");
  game_.tapAt(anyPlace());
}

void Monkey::dragAnywhere() {
  note("drag");
  const Vec2 from = anyPlace(), to = anyPlace();
  game_.drag({from, lerp(from, to, 0.3f), lerp(from, to, 0.6f), to});
}

// An answer, or a stroll that may turn back on itself.
void Monkey::traceLetters() {
  const SeenBoard board = game_.board();
  if (board.words.empty() || board.cells.empty()) return tapButton();
  note("trace");
  if (random_.range(0, 2) == 0) return game_.drag(board.placesOf(board.pathOf(oneOf(random_, board.words))));
  std::vector path{random_.range(0, countOf(board.cells))};
  for (int left = random_.range(0, 6); left > 0 && !board.cells[path.back()].neighbours.empty(); --left)
    path.push_back(oneOf(random_, board.cells[path.back()].neighbours));
  game_.drag(board.placesOf(path));
}

void Monkey::pressBack() {
  note("back");
  game_.back();
}

void Monkey::wait() {
  note("wait");
  game_.wait(random_.between(0.5f, 3));
}

// This takes the monkey to places that chance alone would seldom reach.
void Monkey::letBotPlay() {
  note("bot");
  for (int left = random_.range(2, 60); left > 0 && game_.app.running(); --left) bot_.step();
}

void Monkey::pause() {
  const int duration = oneOf(random_, std::array{5, 120, 2 * 3600, 26 * 3600, 9 * 24 * 3600});
  note(fmt::format("background {}", duration));
  game_.background(duration);
}

// Outages are shorter than the times between them.
void Monkey::switchNetwork() {
  const bool online = !game_.app.network.online || random_.range(0, 2) == 0;
  note(online ? "network on" : "network off");
  game_.network(online);
}

void Monkey::upsetService() {
  const char* service = oneOf(random_, std::array{"advert", "advert-load", "payment", "sign-in", "auth", "cloud-put",
                                                  "cloud-get", "cloud-delete", "ab"});
  const char* outcome = oneOf(random_, std::array{"delay", "fail"});
  note(fmt::format("next {} {}", service, outcome));
  game_.next(service, outcome);
}

void Monkey::restart() {
  const bool killed = random_.range(0, 3) > 0;
  note(killed ? "kill" : "quit");
  killed ? game_.kill() : game_.quit();
}

}  // namespace tessara
