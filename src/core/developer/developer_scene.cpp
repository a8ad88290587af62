// The testers' screens. No player reads them, so their texts are not terms.
#include "core/developer/cheats.h"
#include "core/developer/debug_console.h"
#include "core/developer/score_calculator.h"
#include "core/hub/dont_destroy.h"
#include "engine/prelude.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;

// The name serves as node name and caption alike, and literal() marks it as plain text, not a
// term. The button is made at {}, so it belongs in a grid or row, or the caller moves it
// afterwards, as buildOverrides does.
Button& tool(Node& parent, const std::string& name, Tone tone = Tone::Plum, Vec2 size = {218, 72}) {
  Button& made = button(parent, name, literal(name), {}, tone, size);
  labelOf(made).fontSize = 28;
  labelOf(made).minFontSize = 18;
  return made;
}

// Returns the plate's node, not the image, so that callers can chain hide() and hang their widgets
// under it.
Node& darkPanel(Node& parent, const char* name, Vec2 position, Vec2 size) {
  Image& plate = picture(parent, name, "ui/rounded", position, size);
  plate.color = kNight.withAlpha(0.96f);
  plate.node().add<Blocker>();
  return plate.node();
}

// Wires three groups of buttons in the order they appear: the two that need an amount, the table
// of the hub's operations, and the two that belong to Cheats.
void buildOperations(Node& panel, DontDestroy& hub, Cheats& cheats) {
  using H = DontDestroy;
  // A row fits only an operation of the hub that takes nothing and returns nothing, which is why
  // AddCoins and AddGems are bound by lambdas below. A row without a tone, such as "New Deals",
  // falls back to Plum.
  static constexpr struct {
    const char* name;
    void (H::*operation)();
    Tone tone = Tone::Plum;
  } kOperations[] = {{"Piggy +10", &H::AddPiggyGems, Tone::Gold},
                     {"Free Gems +10", &H::AddOfferwallGems, Tone::Gold},
                     {"Complete Room", &H::CompleteRoom, Tone::Green},
                     {"Extra Word", &H::Extra, Tone::Green},
                     {"Solve Layer", &H::MissileCheat, Tone::Green},
                     {"Scores", &H::ScoreCalc, Tone::Green},
                     {"Load Advert", &H::ReqInt, Tone::Blue},
                     {"Show Advert", &H::ShowInt, Tone::Blue},
                     {"Load Video", &H::ReqRew, Tone::Blue},
                     {"Show Video", &H::showRew, Tone::Blue},
                     {"Ad Inspector", &H::ShowAdInspector, Tone::Blue},
                     {"Mediation", &H::ShowMediation, Tone::Blue},
                     {"Delete Keys", &H::DeleteAll, Tone::Coral},
                     {"Clear Data", &H::ClearData, Tone::Coral},
                     {"New Deals", &H::RefreshDailyDeals},
                     {"New Quests", &H::ResetDailyQuest},
                     {"Reset Week", &H::ResetWeeklyQuest},
                     {"Finish Quest", &H::CompleteRandomQuest}};
  Node& tools = grid(panel, "Operations", {0, 76}, 8, 10);
  tool(tools, "Coins +1000", Tone::Gold).onClick.add(&hub, [&hub] { hub.AddCoins(1000); });
  tool(tools, "Gems +1000", Tone::Gold).onClick.add(&hub, [&hub] { hub.AddGems(1000); });
  for (const auto& each : kOperations) tool(tools, each.name, each.tone).onClick.add(hub, each.operation);
  tool(tools, "Fetch Texts").onClick.add(cheats, &Cheats::DownloadCSV);
  tool(tools, "Load Texts").onClick.add(cheats, &Cheats::Load);
}

// Returns the empty list, not its title, for the caller to keep. The title ends at -72 - 17 = -89
// and the list begins at -148 + 58 = -90, so with top alignment the lines start right under the
// title however few they are.
Text& networkList(Node& panel, const char* title, float x) {
  label(panel, "Title", literal(title), {x, -72}, {260, 34}, 24, Style::Light).color = kSun;
  Text& list = label(panel, title, "", {x, -148}, {260, 116}, 22, Style::Light);
  list.minFontSize = 12;
  list.verticalAlign = Text::VerticalAlign::Top;
  return list;
}

// Besides placing the widgets, this hands them to the objects that use them. SetQuestDateTime
// follows questDateTime, correct and wrong without a check, so all three must be set here before
// its button can be pressed.
void buildOverrides(Node& panel, DontDestroy& hub, Cheats& cheats) {
  constexpr float kRow = -134;
  label(panel, "Caption", literal("All stories"), {-810, kRow}, {190, 50}, 30, Style::Light);
  cheats.unlockToggle = toggle(panel, "Unlock Stories", {-630, kRow});
  // The toggle's new state is dropped, since ToggleUnlockBuild takes no argument.
  cheats.unlockToggle->onChanged.add(&cheats, [&cheats](bool) { cheats.ToggleUnlockBuild(); });

  hub.questDateTime = inputField(panel, "Quest Date", literal("2030-01-31 10:00"), {-270, kRow}, {480, 76});
  Button& set = tool(panel, "Set Quest Date");
  set.node().position = {100, kRow};
  set.onClick.add(hub, &DontDestroy::SetQuestDateTime);
  // Tick and warning share one place. Both stay hidden until the first press of "Set Quest Date",
  // and from then on SetQuestDateTime shows exactly one of them.
  hub.correct = icon(panel, "icons/tick", {254, kRow}, 60).node().hide();
  hub.wrong = icon(panel, "icons/warning", {254, kRow}, 60).node().hide();

  cheats.rewardedText = networkList(panel, "Video networks", 480);
  cheats.interstitalText = networkList(panel, "Advert networks", 770);
}

// The builder that ScoreCalculator::onFirstFrame runs once per level. It must leave a Text among
// the row's children, because the calculator looks it up there and writes the level into it. The
// row's size is set first, as the label copies it.
void buildScoreRow(Node& node) {
  node.size = {330, 46};
  label(node, "Text", "", {}, node.size, 32, Style::Body).align = Text::Align::Left;
}

}  // namespace

// The hub must already have its cheatsButton, which is followed here without a check. The wrench
// and the panel hang under that node, while Cheats and the reset cover sit on the hub's own node
// and so do not depend on the button being shown.
void buildDeveloperTools(DontDestroy& hub) {
  auto& cheats = hub.node().add<Cheats>();
  // Only the builder is handed over; no part of the console is made at this point.
  hub.debugLogConsoleObject = buildDebugConsole;
  iconButton(*hub.cheatsButton, "Developer", "nav/wrench", {}, Tone::Coral, 60)
      .onClick.add(cheats, &Cheats::ToggleCheats);

  // Low, so that a room's own developer buttons show above it.
  Node& panel = darkPanel(*hub.cheatsButton, "Developer panel", {0, 262}, {1870, 436}).hide();
  cheats.cheatPanel = panel;
  buildOperations(panel, hub, cheats);
  buildOverrides(panel, hub, cheats);

  // Stays hidden until DontDestroy::ClearDataAndQuit shows it through resetPanel. Its canvas is
  // ordered one above the console's, so that the cover lies over an open log too.
  Node& cover = hub.node().addFill("Reset cover").hide();
  cheats.resetPanel = cover;
  cover.add<Canvas>(order::kDeveloper + 2);
  background(cover, "backgrounds/plum");
  spinner(cover, {0, 80});
  label(cover, "Text", literal("Clearing all data. The game will close."), {0, -80}, {1400, 90}, 52, Style::Display);
}

// Builds the console under a root given by the caller: a button that toggles the log, a badge for
// the problem count, and a hidden panel whose lines the console fills.
void buildDebugConsole(Node& root) {
  root.stretch().add<Canvas>(order::kDeveloper + 1);
  auto& console = root.add<DebugConsole>();
  Button& open = iconButton(root, "Console", "nav/list", {-340, 34}, Tone::Blue, 60);
  open.node().anchor(anchor::kBottom);
  open.onClick.add(console, &DebugConsole::Toggle);
  console.problemCount = badge(faceOf(open), {32, 24}, "", {40, 40}).text;

  Node& panel = darkPanel(root, "Log", {0, 30}, {1870, 970}).hide();
  console.panel = panel;
  // The log shows as many lines as are made here, and rows holds them from top to bottom. The last
  // is centred at 446 - 35 * 23 = -359 and ends at -377; the buttons below begin at -430 + 36 =
  // -394, so another line would run into them.
  for (int i = 0; i < 24; ++i) {
    Text& line = label(panel, "Line", "", {0, 446 - 35 * i}, {1800, 36}, 26, Style::Light);
    line.align = Text::Align::Left;
    line.bold = false;
    console.rows.emplace_back(line);
  }
  Node& tools = row(panel, "Tools", {0, -430});
  // Positive turns go back to older lines, negative ones to newer.
  tool(tools, "Older").onClick.add(&console, [&console] { console.Turn(1); });
  tool(tools, "Newer").onClick.add(&console, [&console] { console.Turn(-1); });
  tool(tools, "Clear Log", Tone::Coral).onClick.add(console, &DebugConsole::Clear);
}

// Sets up the calculator together with its widgets. The container, the row builder and both number
// labels have to be in place before the component's first frame, which makes the rows and writes
// the level number.
void buildScoreCalculatorScene(Node& root) {
  using S = ScoreCalculator;
  root.add<Canvas>(order::kNotice);
  auto& calculator = root.add<S>();
  const Dialog made = dialog(root, "Calculator", literal("Target Scores"), {1300, 880});
  made.close->onClick.add(calculator, &S::ExitCalc);
  inset(made.panel, "Well", {-370, -30}, {440, 690});
  // The calculator gets the content node, so that its rows go into the part that scrolls. The list
  // is 40 narrower and 30 lower than the well behind it, which leaves an even rim.
  calculator.scoreContainer = scrollList(made.panel, "Score List", {-370, -30}, {400, 660}, Direction::Down, 4).content;
  calculator.scoreLabel = buildScoreRow;

  Node& side = made.panel.addChild("Controls", {240, 0});
  label(side, "Caption", literal("Level"), {0, 280}, {400, 60}, 40, Style::Body);
  Node& steps = row(side, "Steps", {0, 190}, 14);
  // Captures by reference, which is fine as it is called only while this function runs. The
  // handler itself is passed on by value to the button.
  const auto step = [&](const char* name, void (S::*handler)()) {
    tool(steps, name, Tone::Plum, {112, 90}).onClick.add(calculator, handler);
  };
  step("-10", &S::PrevPrevLevel);
  step("-1", &S::PrevLevel);
  // Made between the calls on purpose: the row lays out its children in the order they are added,
  // which puts the number between "-1" and "+1".
  calculator.levelNumber = label(steps, "Level", "", {}, {160, 80}, 60);
  step("+1", &S::NextLevel);
  step("+10", &S::NextNextLevel);
  button(side, "Generate", literal("Generate"), {0, 40}).onClick.add(calculator, &S::GenerateAndUpdateScore);
  button(side, "Generate All", literal("Generate All"), {0, -100}, Tone::Gold)
      .onClick.add(calculator, &S::AutoGenerate);
  label(side, "Caption", literal("Total"), {0, -230}, {400, 60}, 40, Style::Body);
  // Reads 0 until the first score is generated; GenerateAndUpdateScore is what rewrites it.
  calculator.grandTotalText = label(side, "Total", literal("0"), {0, -305}, {500, 80}, 60);
}

}  // namespace tessara
