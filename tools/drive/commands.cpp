/*
 * Carries out one line of text on the Driver and answers in JSON. The line is split into words,
 * the first is looked up in a table, and the number of words is checked against the usage text
 * before the handler runs, so handlers can read their arguments by index. They add results to the
 * call's answer and report failure by throwing; runCommand turns the exception into an answer with
 * "ok" false.
 */
#include "drive/commands.h"

#include <iomanip>
#include <sstream>

#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "engine/base/strings.h"
#include "engine/io/localisation.h"
#include "engine/scene/scenes.h"
#include "engine/scene/viewport.h"

namespace tessara {
namespace {

// One command being carried out.
struct Call {
  Driver& game;
  std::vector<std::string> words;
  // Begins as a success, to which handlers add. After an exception runCommand builds a new answer,
  // so half-filled results are dropped.
  Json answer{{"ok", true}};

  // Index 0 is the first argument, as words[0] holds the command's name.
  const std::string& text(std::size_t index) const { return words.at(index + 1); }
  double number(std::size_t index) const { return required(parseNumber(text(index)), index, "a number"); }
  int whole(std::size_t index) const { return required(parseInt(text(index)), index, "a whole number"); }
  // drive's places are pixels from the top left, as in a picture of the screen.
  Vec2 place(std::size_t index) const { return {number(index), viewport().pixels.y - number(index + 1)}; }
  bool isOn(std::size_t index) const {
    // Any other word becomes an empty optional, so it fails with the same kind of message as a bad
    // number.
    return required(text(index) == "on" || text(index) == "off" ? std::optional(text(index) == "on") : std::nullopt,
                    index, "on or off");
  }
  template <class T>
  T required(std::optional<T> value, std::size_t index, const char* kind) const {
    if (!value) throw DriveError("\"" + text(index) + "\" is not " + kind);
    return *value;
  }
};

void set(Call& c) {
  // The type sits between key and value: "set Level int 12" reads the key from argument 0 and the
  // number from argument 2.
  if (c.text(1) == "int") return c.game.set(c.text(0), c.whole(2));
  if (c.text(1) == "float") return c.game.set(c.text(0), static_cast<float>(c.number(2)));
  if (c.text(1) != "text") throw DriveError("the type must be int, float or text");
  c.game.set(c.text(0), c.text(2));
}

void get(Call& c) {
  const auto value = c.game.get(c.text(0));
  // A key that is not stored gives null, which tells it apart from an empty text or a zero.
  c.answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void screen(Call& c) {
  c.answer["scenes"] = scenes().names();
  c.answer["texts"] = visibleTexts();
  Json& buttons = c.answer["buttons"] = Json::array();
  for (const SeenButton& each : reachableButtons()) {
    // Places count y from the bottom, the answer from the top: on a screen 1920 pixels high, 1800
    // becomes 120. Call::place turns it back, so these numbers can be given to tapat as they are.
    buttons.push_back({{"name", each.name},
                       {"label", each.label},
                       {"x", std::lround(each.place.x)},
                       {"y", std::lround(viewport().pixels.y - each.place.y)}});
    // Present only when true.
    if (each.cut) buttons.back()["cut"] = true;
  }
  c.answer["problems"] = screenProblems();
  Json& counters = c.answer["counters"] = Json::array();
  for (const SeenCounter& each : shownCounters())
    counters.push_back(
        {{"name", each.name}, {"key", each.key}, {"shows", each.shows}, {"held", each.held}, {"rest", each.atRest}});
}

void board(Call& c) {
  const SeenBoard seen = c.game.board();
  // A board that is laid out but takes no touches yet is still answered, with "ready" false.
  if (seen.cells.empty()) throw DriveError("no board is in play");
  c.answer["ready"] = seen.ready;
  c.answer["words"] = seen.words;
  Json& cells = c.answer["cells"] = Json::array();
  for (const SeenCell& each : seen.cells)
    cells.push_back({{"letter", each.letter},
                     {"word", each.word},
                     {"x", std::lround(each.place.x)},
                     {"y", std::lround(viewport().pixels.y - each.place.y)},
                     {"neighbours", each.neighbours}});
}

void drag(Call& c) {
  std::vector<Vec2> path;
  // Eleven points, both ends included. Driver::drag spends a frame on each, so the game sees the
  // finger pass between the ends instead of jumping.
  for (int step = 0; step <= 10; ++step) path.push_back(lerp(c.place(0), c.place(2), step / 10.f));
  c.game.drag(path);
}

void language(Call& c) {
  if (!localisation().setLanguage(c.text(0))) throw DriveError("there is no language \"" + c.text(0) + "\"");
}

void play(Call& c) {
  // Taken before the bot starts, so that "frames" covers this command alone.
  const long framesBefore = c.game.frames();
  Bot bot(c.game);
  bot.play(c.whole(0));
  // Read through the store, with 1 for a game that has not saved a level.
  c.answer["level"] = c.game.getInt("Level", 1);
  c.answer["rooms"] = Bot::completedRoomCount();
  c.answer["frames"] = c.game.frames() - framesBefore;
  Json& finished = c.answer["finished"] = Json::array();
  for (const Bot::FinishedRoom& room : bot.finishedRooms())
    finished.push_back({{"room", room.scene}, {"pieces", room.pieces}, {"levels", room.levelsWon}});
  c.answer["cut"] = bot.cutButtons();
}

void monkey(Call& c) {
  Monkey monkey(c.game);
  monkey.run(c.whole(0));
  c.answer["actions"] = c.whole(0);
  c.answer["scenes"] = monkey.scenesSeen();
}

struct Command {
  std::string_view usage;  // its name, and a word for each argument
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*run)(Call&);
};

// The usage text is also the rule for the number of arguments: "drag X1 Y1 X2 Y2" splits into five
// words and so demands four arguments. Choices are joined by | without spaces, since a space would
// count as another argument.
const Command kCommands[] = {
    {"set KEY int|float|text VALUE", set},
    {"get KEY", get},
    {"launch", [](Call& c) { c.game.launch(); }},
    {"quit", [](Call& c) { c.game.quit(); }},
    {"kill", [](Call& c) { c.game.kill(); }},
    {"wait SECONDS", [](Call& c) { c.game.wait(c.number(0)); }},
    {"background SECONDS", [](Call& c) { c.game.background(c.number(0)); }},
    {"screen", screen},
    {"tree", [](Call& c) { c.answer["nodes"] = activeTree(); }},
    {"tap NAME", [](Call& c) { c.game.tap(c.text(0)); }},
    {"press NAME", [](Call& c) { c.game.press(c.text(0)); }},
    {"tapat X Y", [](Call& c) { c.game.tapAt(c.place(0)); }},
    {"drag X1 Y1 X2 Y2", drag},
    {"board", board},
    {"trace WORD", [](Call& c) { c.game.trace(c.text(0)); }},
    {"play LEVEL", play},
    {"monkey ACTIONS", monkey},
    {"back", [](Call& c) { c.game.back(); }},
    {"key NAME", [](Call& c) { c.game.key(c.text(0)); }},
    {"type TEXT", [](Call& c) { c.game.type(c.text(0)); }},
    {"fingers EXTRA", [](Call& c) { c.game.extraFingers(c.whole(0)); }},
    {"network on|off", [](Call& c) { c.game.network(c.isOn(0)); }},
    {"next SERVICE OUTCOME", [](Call& c) { c.game.next(c.text(0), c.text(1)); }},
    {"host stall|trickle|drop PATH", [](Call& c) { c.game.host(c.text(0), c.text(1)); }},
    {"events", [](Call& c) { c.answer["events"] = c.game.events(); }},
    {"language NAME", language},
    {"open SCENE", [](Call& c) { c.game.open(c.text(0)); }},
    {"overlay SCENE", [](Call& c) { c.game.open(c.text(0), true); }},
    {"shot FILE.png", [](Call& c) { c.game.shot(c.text(0)); }},
};

void dispatch(Call& call) {
  for (const Command& command : kCommands) {
    const auto expected = split(command.usage, ' ');
    // An empty line matches no entry and ends as an unknown command.
    if (call.words.empty() || expected[0] != call.words[0]) continue;
    if (expected.size() != call.words.size()) throw DriveError("usage: " + std::string(command.usage));
    return command.run(call);
  }
  throw DriveError("unknown command");
}

}  // namespace

Json runCommand(Driver& driver, const std::string& line) {
  Call call{driver};
  std::istringstream stream(line);
  // Quotes keep an argument with spaces together: tap "Next Level" gives two words, not three.
  // Inside them a backslash escapes a quote.
  for (std::string word; stream >> std::quoted(word);) call.words.push_back(word);
  try {
    dispatch(call);
    return call.answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace tessara
