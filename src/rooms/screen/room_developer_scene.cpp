// The room's part of the developer panel. Its texts are for testers, and are not translated.
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rooms/screen/room_panels.h"
#include "rooms/screen/ui_manager.h"
#include "theme/theme.h"

namespace tessara {
namespace {

// Adds one button to a row. The name identifies the node, while the label is what the tester
// reads; the two may differ.
void addTool(Node& row, UIManager& screen, const std::string& name, const std::string& label, Action act) {
  // The width grows by 17 for each character over a base of 40, but is at least 84: "+1" would
  // give 74 and gets 84, "Restart" gives 159.
  const Vec2 size{std::max(84, 40 + 17 * countOf(label)), 64};
  theme::button(row, name, theme::literal(label), {}, theme::Tone::Plum, size).onClick.add(&screen, std::move(act));
}

// Adds a label and four buttons that call one UIManager method with -10, -1, 1 or 10. The label is
// returned so that the caller can keep it and show the current number in it.
Text& addStepper(Node& row, UIManager& screen, const char* name, void (UIManager::*shift)(int)) {
  Text& text = theme::label(row, name, theme::literal(name), {}, {300, 56}, 30, theme::Style::Display);
  // The + in the format prints the sign of positive steps too, so for "Level" and 10 the node is
  // named "Level +10" and reads "+10".
  for (int by : {-10, -1, 1, 10})
    addTool(row, screen, fmt::format("{} {:+}", name, by), fmt::format("{:+}", by),
            [&screen, shift, by] { (screen.*shift)(by); });
  return text;
}

void buildSettingsStrip(Node& parent, UIManager& screen) {
  Node& strip = theme::row(parent, "Settings Strip", {0, -170}, 8);
  // The strip starts squeezed to no width, and the "SettingsPopout" clip opens it.
  strip.scale.x = 0;
  const auto add = [&](const char* label, Action act) {
    addTool(strip, screen, fmt::format("Strip {}", label), label, act);
  };
  add("Settings", [&screen] { screen.OpenSettings(); });
  add("Photo", [&screen] { screen.Screenshot(); });
  add("Story", [&screen] { screen.ShowStory(); });
  add("Video", [&screen] { screen.ShowWatchAdPanel(true); });
  add("Gems", [&screen] { screen.ShowGemsReceived(GameConstants::Gems); });
  add("Offline", [&screen] { screen.ShowHideNoInternetPanel(true); });
  add("Ranks", [&screen] { screen.ShowLeaderboard(); });
  // Despite its label, this leaves the room: BackToLevelSelect loads the scene "Intro".
  add("Restart", [&screen] { screen.BackToLevelSelect(); });
  add("Close", [&screen] { screen.SettingsPopInOut(); });
  // Found by the name that add() composes from "Strip " and the label, so a change to either must
  // be made here too. It starts hidden, and SettingsPopInOut shows it only while the strip is out.
  screen.settingsPopCloseButton = strip.named("Strip Close").hide();

  Animator& animator = strip.add<Animator>();
  // SettingsPopInOut plays both clips by these names. Their 0.2 seconds must stay below the 0.3
  // after which it disables the animator, or the closing would be cut short.
  animator.define("SettingsPopout", [&strip](Tween clip) { clip.append(tween::scale(strip, 1, 0.2f)); });
  animator.define("SettingsPopin", [&strip](Tween clip) { clip.append(tween::scale(strip, Vec2{0, 1}, 0.2f)); });
  screen.settingsPopout = animator;
}

}  // namespace

// Builds the panel hidden; UIManager::onCreate then shows it if cheats are on. All the rows hang
// under this root, so they disappear with it.
void buildRoomDeveloperPanel(Node& parent, UIManager& screen) {
  Node& root = parent.addChild("Room Cheats", {0, -330}).anchor(anchor::kTop).hide();
  screen.cheatsPanel = root;
  addStepper(theme::row(root, "Levels", {0, 140}, 8), screen, "Level", &UIManager::ShiftLevel);
  screen.challengeLevelText =
      addStepper(theme::row(root, "Challenges", {0, 70}, 8), screen, "Challenge", &UIManager::ShiftChallengeLevel);

  Node& more = theme::row(root, "More Tools", {}, 8);
  // The panel's state is read at the press, so this can be bound before eventsPanel is set below.
  addTool(more, screen, "Event Levels", "Events",
          [&screen] { screen.ShowHideEvents(!screen.eventsPanel->activeSelf()); });
  addTool(more, screen, "Strip", "Tools", [&screen] { screen.SettingsPopInOut(); });

  Node& events = theme::row(root, "Event Levels Panel", {0, -84}, 8).hide();
  screen.eventsPanel = events;
  screen.eventLevelNumText = addStepper(events, screen, "Event", &UIManager::ChangeLevel);
  addTool(events, screen, "Start Event Level", "Start", [&screen] { screen.StartEventLevel(); });
  buildSettingsStrip(root, screen);
}

}  // namespace tessara
