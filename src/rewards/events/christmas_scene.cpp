/*
 * Builds three screens in code: the checkpoint panel with its reward system, the button that leads
 * into the event, and an events dialog with a message and posters. Small helpers each fill one
 * part of the panel and store the widgets they make in the component that drives them later. The
 * components therefore rely on these builders having run before their own first frame. Checkpoints
 * are appended in table order, and that order also fixes each tile's place and name.
 */
#include "core/effects/stored_counter.h"
#include "core/effects/ui_tweens.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/events/event_reward_system.h"
#include "rewards/events/event_select_button.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;

// Levels and their gems.
constexpr std::pair<int, int> kCheckpoints[] = {{545, 5},  {548, 5},  {552, 10}, {556, 10}, {560, 15}, {564, 15},
                                                {568, 20}, {572, 20}, {576, 25}, {580, 30}, {584, 40}, {588, 60}};

void addCheckpoint(Node& panel, EventRewardSystem& system, int level, int gems) {
  // Taken before the tile is appended, so it is the tile's own position. Six tiles fill a row:
  // index 0 sits at x -537.5 and index 5 at 537.5, while index 7 falls in the second row at x
  // -322.5, y -105.
  const int index = countOf(system.checkpoints);
  const Vec2 place{(index % 6 - 2.5f) * 215, index < 6 ? 115.f : -105.f};
  Button& button = bareButton(panel, fmt::format("Checkpoint {}", index + 1), place, {160, 176});
  const RewardTile tile = rewardTile(faceOf(button), "Tile", "icons/gems", std::to_string(gems), {}, 160);
  // The badge counts from the first event level, the same shift that listNumber makes in the
  // reward system.
  badge(tile.root, {-56, 78}, std::to_string(level - GameConstants::maxNumberOfMatch3Levels), {92, 52});
  Node& node = button.node();
  auto& pop = node.add<Animator>();
  pop.define("eventRewardButtonPop", [&node](Tween clip) {
    // At 1.6 times its size the 160-wide button covers 256, more than the 215 between columns, so
    // it has to come in front of its neighbours. PopOut takes a scale above 1.5 as the sign of a
    // raised tile, so the enlarged scale must stay over that.
    node.bringToFront();
    clip.append(tween::scale(node, 1.6f, 0.2f).ease(Ease::OutBack));
  });
  pop.define("eventRewardButtonPopDown", [&node](Tween clip) { clip.append(tween::scale(node, 1, 0.15f)); });
  button.onClick.add(&system, [&system, &pop] { system.PopOut(pop); });
  Node& veil = picture(tile.root, "Collected", "ui/rounded", {}, tile.root.size).node().hide();
  veil.alpha = 0.5f;
  // The tick and the veil both start hidden, and UpdateCheckMarks switches them together once the
  // level's reward is stored as collected.
  system.checkpoints.push_back({level, gems, pop, icon(tile.root, "icons/tick", {56, 70}, 64).node().hide(), veil});
}

void addStats(Node& panel, EventRewardSystem& system) {
  auto& changer = panel.add<EventContentChanger>();
  label(panel, "Level Caption", "level", {-560, 280}, {170, 60}, 40);
  changer.levelNum = label(panel, "Level", "", {-420, 280}, {110, 60}, 48);
  const ProgressBar bar = progressBar(panel, "Wins", {0, 280}, {640, 56}, "ui/bar_blue");
  system.progressSlider = bar.slider;
  system.winsCountText = bar.text;
  Node& pill = picture(panel, "Balance", "ui/pill", {520, 280}, {220, 66}).node();
  changer.memoryPoints = icon(pill, "", {-100, 0}, 88);
  changer.coinsValueText = label(pill, "Amount", "", {24, 0}, {150, 54}, 38, Style::Light);
  followStored(*changer.coinsValueText, GameConstants::ChristmasCoins);
}

void addLevelList(Node& panel) {
  for (int level = 1; level <= 5; ++level) {
    Button& play =
        button(panel, fmt::format("Level {}", level), "", {(level - 3) * 260.f, -330}, Tone::Green, {240, 100});
    auto& entry = play.node().add<EventButton>();
    // This is the number in the list, 1 to 5. EventButton shifts it to the real level number on
    // its first frame, so it must not be shifted here as well.
    entry.levelNum = level;
    // The first level has no earlier one whose completion could open it; the others open through
    // their predecessor.
    entry.unlockedByDefault = level == 1;
    entry.levelStatus = labelOf(play);
    entry.levelNumText = label(play.node(), "Number", "", {0, 76}, {200, 44}, 32);
    entry.lockedImage = icon(play.node(), "icons/lock", {104, 40}, 52).node();
    play.onClick.add(entry, &EventButton::StartLevel);
  }
}

// The message starts without a count, which CollectReward fills in when it shows the notice.
void addGemsReceived(Node& parent, EventRewardSystem& system) {
  const Notice pop = notice(parent, "Gems Received", "room/rewardTitle", "", "icons/gems");
  pop.message.fontSize = 80;
  addPressBounce(pop.ok);
  pop.ok.onClick.add(system, &EventRewardSystem::HideGemsReceived);
  system.gemsReceivedPop = pop.root;
  system.gemsReceivedText = pop.message;
}

}  // namespace

EventRewardSystem& buildEventRewardSystem(Node& root, WithLevelList list) {
  Node& node = root.addFill("Event Rewards");
  node.add<Canvas>(order::kPanel);
  auto& system = node.add<EventRewardSystem>();
  const Dialog window = dialog(node, "Checkpoints", "ChristmasEvent", {1460, 900});
  // Only the window is hidden, not the node that carries the system.
  system.mainPanel = window.root.hide();
  addPressBounce(*window.close);
  window.close->onClick.add(system, &EventRewardSystem::Exit);
  auto& entrance = window.root.add<Animator>();
  // This state moves nothing: it waits 0.4 seconds and then lets the system look for a checkpoint
  // to pay.
  entrance.defaultState = "Open";
  entrance.define("Open",
                  [&system](Tween clip) { clip.interval(0.4f).call([&system] { system.PopLastCompletedLevel(); }); });

  addStats(window.panel, system);
  for (const auto& [level, gems] : kCheckpoints) addCheckpoint(window.panel, system, level, gems);
  Button& play = button(window.panel, "Play Event", "common/play", {0, -315});
  addPressBounce(play);
  play.onClick.add(system, &EventRewardSystem::StartGame);
  system.playButton = play.node();
  if (list == WithLevelList::Yes) addLevelList(window.panel);
  // The dimmer goes in after the panel's contents and before the notice, which keeps the notice
  // later than it among the window's children.
  system.darkOverlay = dimmer(window.root).hide();
  addGemsReceived(window.root, system);
  return system;
}

void buildEventSelectButton(Node& place) {
  Button& open = bareButton(place, "Christmas Event", {}, place.size);
  auto& select = open.node().add<EventSelectButton>();
  open.onClick.add(select, &EventSelectButton::StartEvent);
  Node& face = card(faceOf(open), "Card", {}, place.size);
  select.mainImage = icon(inset(face, "Well", {0, 70}, {232, 310}), "events/christmas", {}, 220);
  select.lockedImage = "events/snow_point";
  label(face, "Name", "ChristmasEvent", {0, -140}, {230, 96}, 36);
  select.lockedText = label(face, "Locked", "locked", {0, -210}, {230, 44}, 30, Style::Body).node();
  select.unlockedText = label(face, "Unlocked", "common/play", {0, -210}, {230, 44}, 30, Style::Body).node();
  Node& padlock = icon(face, "icons/lock", {60, -20}, 110).node();
  select.lockIcon = padlock;
  select.unlockAnime = face.add<Animator>();
  // Switched off while it is being set up, so the unlocking waits until something enables the
  // animator. It then shakes the padlock for 0.6 seconds and fades it over 0.4.
  select.unlockAnime->setEnabled(false);
  select.unlockAnime->defaultState = "Unlock";
  select.unlockAnime->define("Unlock", [&padlock](Tween clip) {
    clip.append(tween::punchRotation(padlock, 18, 0.6f)).append(tween::fade(padlock, 0, 0.4f));
  });
}

// The posters are plain pictures without a handler; closing the dialog is the one action connected
// here.
void buildEventsScene(Node& root) {
  root.add<Canvas>(order::kPanel);
  auto& screen = root.add<EventsUI>();
  const Dialog window = dialog(root, "Events", "Events/title", {1100, 620});
  Node& posters = row(window.panel, "Posters", {0, 50});
  for (const char* poster : {"events/cards", "events/gift_box", "events/birthday", "events/hearts"})
    icon(posters, poster, {}, 220);
  label(window.panel, "Message", "Events/stayTuned", {0, -170}, {900, 80}, 48);
  window.close->onClick.add(screen, &EventsUI::Exit);
}

}  // namespace tessara
