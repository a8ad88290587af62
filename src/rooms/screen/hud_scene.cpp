/*
 * Builds the whole user interface over a room and ties its parts together. One root node carries
 * the UIManager, which holds the widgets, and the canvas handler, through which the parts find
 * each other; both exist before any panel, because the build functions fill them in. The order of
 * the calls is also the drawing order, so moving one changes what covers what. Two tutorial hands
 * follow the room's unlock buttons frame by frame.
 */
#include "rooms/screen/hud_scene.h"

#include "analytics/analytics_handler.h"
#include "core/effects/ui_particle_handler.h"
#include "engine/prelude.h"
#include "platform/settings.h"
#include "rewards/room_complete/ui_reward_handler.h"
#include "rooms/reward_tables/furniture_reward_ui.h"
#include "rooms/room/open_room.h"
#include "rooms/screen/room_panels.h"
#include "rooms/screen/screenshot.h"
#include "rooms/tutorial/ui_tutorial_handler.h"
#include "theme/theme.h"

namespace tessara {
namespace {

// Keeps a pointing hand on the first unlock button, or on its buy button, and out of sight while there is none.
class HandOnUnlockButton : public Component {
 public:
  explicit HandOnUnlockButton(bool onBubble) : onBubble_(onBubble) {}

 private:
  // Stays invisible until the next late frame has found its place, so it does not flash up where
  // it last was.
  void onEnable() override { node().alpha = 0; }
  void onLateFrame() override {
    const UnlockButton* button = nullptr;
    for (const auto& object : open_room::room().allObjects) {
      const auto& each = object->unlockButtonElement;
      if (!each || !each->activeInHierarchy()) continue;
      // The first visible button is a fallback, and a later one that fits better replaces it. With
      // A closed and B out, the bubble hand moves from A to B; the other hand prefers the first
      // object's button.
      if (!button || (onBubble_ ? each->isButtonOut : object->isFirstObject)) button = each.get();
    }
    // For the bubble hand the fallback is not enough: with no button out, it stays hidden.
    node().alpha = button && (!onBubble_ || button->isButtonOut);
    if (button) node().setCanvasPosition(button->node().named(onBubble_ ? "Buy" : "Tag").canvasPosition() + kAside);
  }

  static constexpr Vec2 kAside{64, -6};
  bool onBubble_;
};

Node& buildHand(Node& parent, bool onBubble) {
  Node& hand = theme::pointingHand(parent, {}).hide();
  hand.add<HandOnUnlockButton>(onBubble);
  return hand;
}

// A new install has the HUD's progress bar in its place.
Text& buildProgressCount(UIStoryHUDHandler& hud) {
  Image& plate = theme::picture(*hud.gemsContainerRectElement, "Room Count", "ui/pill", {0, -72}, {220, 66});
  plate.node().anchor(anchor::kTop).setActive(!analytics()._version_2_7_1);
  theme::icon(plate.node(), "icons/sofa", {-98, 2}, 92);
  return theme::label(plate.node(), "Count", "", {22, 1}, {140, 56}, 40, theme::Style::Light);
}

Animator& buildBottomPanelAnimator(Node& parent, UIManager& screen, UIStoryHUDHandler& hud) {
  Animator& animator = parent.addChild("Bottom Panel Animator").add<Animator>();
  // Starts disabled, so the endless pulse of the play button does not run from the beginning.
  animator.setEnabled(false);
  animator.defaultState = "PlayTutorial";
  animator.define("PlayTutorial", [&screen](Tween clip) {
    clip.interval(0.4f).append(tween::punchScale(*screen.playButton, 0.15f, 0.7f)).loops(-1);
  });
  animator.define("HideBottomPanel", [&hud](Tween clip) {
    // Input is cut before the fade, so nothing can be pressed in the 0.2 s until OnExitAnimation
    // runs.
    hud.node().interactable = false;
    clip.append(tween::fade(hud.node(), 0, 0.2f)).call([&hud] { hud.OnExitAnimation(); });
  });
  return animator;
}

}  // namespace

void buildHudScene(Node& root) {
  // Checked first, because buildStoryPanel reads the manager's fields without a test of its own.
  if (!GameManager::instance) throw std::logic_error("The room screen needs a room under it");
  Node& top = root.addFill("Room Screen");
  top.add<Canvas>(theme::order::kHud);
  auto& screen = top.add<UIManager>();
  auto& canvas = top.add<UIStoryCanvasHandler>();
  screen.storyCanvasHandler = canvas;

  // From back to front.
  screen.tutorialHand1Object = buildHand(top, false);
  screen.tutorialHand2Object = buildHand(top, true);
  UIStoryHUDHandler& hud = buildStoryHUD(top, screen);
  canvas.storyHUDHandler = hud;
  screen.objectsRemainingToUnlock = buildProgressCount(hud);
  screen.tutorialAnimator = buildBottomPanelAnimator(top, screen, hud);
  canvas.storySelectionHandler = buildOptionPicker(top, screen);
  canvas.editDesign = buildEditDesign(top, screen);
  buildBlueprintOverlay(top, screen);
  buildScreenshotPanels(top, screen);
  buildStoryPanel(top, screen);
  canvas.tutorialHandler = buildTutorialHandler(top);
  screen.furnitureRewardUI = buildFurnitureRewardUI(top);
  canvas.rewardHandler = buildCompletionPanels(top, screen);
  buildPlayPanels(top, screen);
  buildLentPanels(top, canvas);
  // Copied here because nothing above in this function sets the canvas's particle handler
  // directly; the copy belongs after the build calls that are given the canvas.
  screen.particleHandler = canvas.particleHandler;
  if (settings().testBuild()) {
    buildRoomDeveloperPanel(top, screen);
    root.addChild("ScreenshotNow").add<ScreenshotNow>();
  }
  buildNotices(top, screen);
  // Added last, so that its blocker lies over all the panels, the notices included.
  screen.noTouch = top.addFill("No Touch").hide();
  screen.noTouch->add<Blocker>();
}

}  // namespace tessara
