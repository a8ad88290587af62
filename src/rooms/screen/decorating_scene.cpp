// The panels for decorating: the option picker, edit-design mode, the blueprint and the camera.
#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"
#include "rooms/room/open_room.h"
#include "rooms/screen/blueprints.h"
#include "rooms/screen/room_panels.h"
#include "rooms/tutorial/host_dialogue.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using theme::Style;
using theme::Tone;

Node& bouncingArrow(Node& parent, Vec2 position) {
  Node& arrow = theme::picture(parent, "Arrow", "hud/pointer", position).node().hide();
  // Bounces between its resting place and a point 26 above it.
  arrow.add<UITweenMovement>(position + Vec2{0, 26}, position, 0.4f);
  return arrow;
}

void buildOption(Node& tray, int option, UIStorySelectionHandler& picker, UIManager& screen) {
  constexpr Vec2 kSize{210, 190};
  // Options 0, 1 and 2 land at x = -228, 0 and 228. With cards 210 wide that leaves gaps of 18.
  const Vec2 place{(option - 1) * 228, 6};
  Button& button = theme::bareButton(tray, fmt::format("Option {}", option + 1), place, kSize);
  Node& face = theme::faceOf(button);
  theme::card(face, "Card", {}, kSize);
  // The highlight reaches 7 beyond the card on each side, so two neighbours still keep 4 of the 18
  // between them. It lies over the card and under the thumbnail.
  screen.bgButtonHighlights[option] =
      theme::picture(face, "Highlight", "ui/card_gold", {}, kSize + Vec2{14, 14}).node();
  screen.optionButtons[option] = theme::picture(face, "Thumbnail", "", {0, 6}, {170, 146});
  screen.optionButtons[option]->preserveAspect = true;
  // The arrow goes into the picker's separate arrow layer, which must therefore exist before the
  // first option is built.
  picker.optionArrows[option] = bouncingArrow(*picker.arrows, place + Vec2{0, 190});
  button.onClick.add(&screen, [&screen, option] { screen.SelectImageForCurrentObject(option); });
  button.onClick.add(picker, &UIStorySelectionHandler::OnClickFurnitureButton);
}

// The position is an offset from the top right corner. The real tool and its likeness in the
// tutorial read the same constant, so moving a tool moves both.
struct EditTool {
  const char *name, *glyph;
  Tone tone;
  Vec2 position;
};
constexpr EditTool kBlueprintTool{"Blueprint", "nav/blueprint", Tone::Blue, {-100, -250}};
constexpr EditTool kCameraTool{"Camera", "nav/camera", Tone::Plum, {-100, -400}};

Button& buildTool(Node& parent, const EditTool& tool) {
  Button& button = theme::iconButton(parent, tool.name, tool.glyph, tool.position, tool.tone);
  button.node().anchor(anchor::kTopRight);
  return button;
}

// Darkens all but a lit likeness of the tool.
Node& buildToolCover(Node& parent, const EditTool& tool) {
  Node& cover = parent.addFill("Cover").hide();
  theme::dimmer(cover, 0.5f);
  theme::rays(cover, tool.position, 320).anchor(anchor::kTopRight);
  // The likeness is disabled and gets no click handler: it only marks the spot, and the tutorial
  // goes on through the dialogue's next button.
  buildTool(cover, tool).setEnabled(false);
  return cover;
}

Node& buildEditTutorial(Node& parent) {
  Node& root = parent.addFill("Edit Tutorial").hide();
  auto& tutorial = root.add<UIEditDesignTutorial>();
  // The three covers start hidden and are handed to the tutorial component one by one; the
  // portrait and dialogue come after them, so the dimming does not cover the host.
  tutorial.tutorialCover1 = buildToolCover(root, kBlueprintTool);
  tutorial.tutorialCover2 = buildToolCover(root, kCameraTool);
  // The third cover shows a sample marker at a fixed place, not tied to any piece in the room.
  Node& markers = root.addFill("Cover").hide();
  theme::dimmer(markers, 0.5f);
  theme::rays(markers, {120, 140}, 420);
  theme::icon(markers, "room/marker", {120, 140}, 130);
  theme::pointingHand(markers, {150, 110});
  tutorial.tutorialCover3 = markers;
  tutorial.allCharactersToResizeOnIpad = {buildHostPortrait(root, kGuideHappyPortrait).node()};
  const HostDialogue dialogue = buildHostDialogue(root);
  tutorial.titleTextElement = dialogue.name;
  tutorial.dialogueTextElement = dialogue.words;
  dialogue.next.onClick.add(tutorial, &UIEditDesignTutorial::OnContinue);
  return root;
}

void buildViewfinder(Node& parent, UIManager& screen) {
  Node& finder = parent.addFill("Viewfinder").hide();
  finder.add<Blocker>();
  finder.addChild("Corners").stretch(36).add<Image>("room/viewfinder");
  Button& cancel = theme::closeButton(finder, {-130, -130});
  cancel.node().anchor(anchor::kTopRight);
  cancel.onClick.add(screen, &UIManager::CancelScreenshot);
  // The field holds the whole viewfinder, not just its close button, so toggling it also toggles
  // the frame and the blocker.
  screen.cancelScreenshotButton = finder;
  // The shutter hangs from the parent and is added after the finder, so it lies above the blocker
  // and is shown and hidden apart from it.
  Button& shutter = theme::iconButton(parent, "Shutter", "nav/camera", {0, 150}, Tone::Green, 160);
  shutter.onClick.add(screen, &UIManager::ClickScreenshot);
  screen.screenshotButton = shutter.node().anchor(anchor::kBottom).hide();
}

}  // namespace

Text& buildToast(Node& parent, const char* name) {
  Node& plate = theme::picture(parent, name, "ui/bubble", {0, -220}, {1040, 130}).node().anchor(anchor::kTop).hide();
  theme::popWhenShown(plate);
  // The caller gets the text, not the plate. The plate is what starts hidden, and callers reach it
  // as the text's parent.
  return theme::label(plate, "Message", "", {0, 6}, {900, 92}, 40, Style::Heading);
}

UIStorySelectionHandler& buildOptionPicker(Node& parent, UIManager& screen) {
  Node& root = parent.addChild("Option Picker", {0, 134}).anchor(anchor::kBottom).hide();
  auto& picker = root.add<UIStorySelectionHandler>();
  screen.optionsPanel = root;
  Node& tray = root.addChild("Tray");
  theme::popWhenShown(tray);
  // The blocker covers the shade only, 365 to either side; Cancel and Confirm sit beyond it at
  // 470, their inner edges at 400.
  theme::shade(tray, "Shade", {0, 4}, {730, 232}).add<Blocker>();
  // Has to come before the loop, as buildOption puts an arrow into this layer for each option.
  picker.arrows = root.addChild("Arrows");
  for (int option = 0; option < countOf(screen.optionButtons); ++option) buildOption(tray, option, picker, screen);

  // Each result button calls the screen to cancel or confirm, and the picker's own handler as
  // well, so neither part has to know of the other.
  const auto resultButton = [&](const char* name, const char* glyph, float x, Tone tone, void (UIManager::*act)()) {
    Button& button = theme::iconButton(tray, name, glyph, {x, 4}, tone, 140);
    button.onClick.add(screen, act);
    button.onClick.add(picker, &UIStorySelectionHandler::OnClickFurnitureResultButton);
    return &button.node();
  };
  picker.cancelButton = resultButton("Cancel", "nav/close", -470, Tone::Coral, &UIManager::CancelApplyOption);
  picker.confirmButton = resultButton("Confirm", "nav/check", 470, Tone::Green, &UIManager::ConfirmApplyOption);
  picker.confirmArrowRectTransform = bouncingArrow(*picker.arrows, {470, 160});
  return picker;
}

UIEditDesign& buildEditDesign(Node& parent, UIManager& screen) {
  Node& root = parent.addFill("Edit Design Panel").hide();
  auto& edit = root.add<UIEditDesign>();
  const theme::ProgressBar progress = theme::progressBar(root, "Progress", {0, -72}, {420, 58});
  progress.slider.node().anchor(anchor::kTop);
  theme::icon(progress.slider.node(), "icons/sofa", {-214, 3}, 96);
  edit.progressSlider = progress.slider;
  edit.progressText = progress.text;

  Button& blueprint = buildTool(root, kBlueprintTool);
  // The HUD is looked up on the click, not now, so the screen and its handlers only have to be in
  // place by then.
  blueprint.onClick.add(&edit, [] { open_room::hud().OnClickBluePrintButton(true); });
  Button& camera = buildTool(root, kCameraTool);
  // The shutter calls the same ClickScreenshot, so that method has to serve both the tool and the
  // shutter.
  camera.onClick.add(screen, &UIManager::ClickScreenshot);
  Button& done = buildTool(root, {"Done", "nav/check", Tone::Green, {-100, -100}});
  done.onClick.add(screen, &UIManager::PlayButtonSound);
  done.onClick.add(edit, &UIEditDesign::OnClickExitEditDesign);
  for (Button* tool : {&blueprint, &camera, &done}) tool->node().add<UITweenScaleOutEditLayout>();

  edit.keepUnlockingText = buildToast(root, "Keep Decorating");
  // Showing or hiding the toast means the plate, since the text alone carries neither the bubble
  // nor the close button.
  edit.keepUnlockingPanel = edit.keepUnlockingText->node().parent();
  theme::closeButton(*edit.keepUnlockingPanel, {510, 44}).onClick.add(edit, &UIEditDesign::HideKeepDecoratingForced);
  // Added last, so its covers lie over the real tools.
  edit.tutorial = buildEditTutorial(root);
  return edit;
}

void buildBlueprintOverlay(Node& parent, UIManager& screen) {
  constexpr Vec2 kSheet{1536, 864};
  Node& root = parent.addFill("Blueprint Overlay").hide();
  // The overlay finds its animator on its own node and plays the clips by name, so both must stay
  // on this root and keep the names blueprintShow and blueprintHide.
  auto& overlay = root.add<Blueprints>();
  screen.BlueprintObject = overlay;
  theme::dimmer(root);
  // The sheet unrolls from the middle, between two rolls.
  Node& scroll = root.addChild("Scroll", {}, {0, kSheet.y});
  Node& sheet = scroll.addFill("Sheet");
  sheet.clipsChildren = true;
  // The drawing keeps its full size while the clipped sheet around it widens, so it is uncovered
  // and not stretched. The rolls are anchored to the scroll's edges and move apart with it, from
  // the middle to 768 on either side.
  overlay.blueprintImage = theme::picture(sheet, "Drawing", "", {}, kSheet);
  overlay.blueprintImage->cover = true;
  for (Vec2 edge : {anchor::kLeft, anchor::kRight})
    theme::picture(scroll, "Roll", "room/roll", {}, {64, kSheet.y + 56}).node().anchor(edge);

  Animator& animator = root.add<Animator>();
  animator.define("blueprintShow", [&root, &scroll, kSheet](Tween clip) {
    // Resets the fade and the width, so that each showing starts closed, even after an earlier
    // one.
    root.alpha = scroll.size.x = 0;
    clip.append(tween::fade(root, 1, 0.2f)).append(tween::resize(scroll, kSheet, 0.7f).ease(Ease::OutCubic));
  });
  animator.define("blueprintHide", [&root, &scroll](Tween clip) {
    // Rolls up first and fades after, 0.9 s in all. Blueprints switches the node off 1 s after the
    // start, so a longer clip would be cut short.
    clip.append(tween::resize(scroll, {0, scroll.size.y}, 0.6f).ease(Ease::InOutCubic))
        .append(tween::fade(root, 0, 0.3f));
  });

  // Hidden apart from the overlay, so the drawing can be on view before the continue button is
  // offered.
  screen.blueprintPanel = root.addFill("Blueprint Panel").hide();
  Button& next = theme::iconButton(*screen.blueprintPanel, "Continue", "nav/check", {-88, -370}, Tone::Green, 130);
  overlay.continueButton = next.node().anchor(anchor::kRight);
  theme::popWhenShown(next.node());
  next.onClick.add(screen, &UIManager::PlayPageRollSound);
  next.onClick.add(&screen, [&screen] { screen.ShowHideBlueprints(false); });
}

void buildScreenshotPanels(Node& parent, UIManager& screen) {
  buildViewfinder(parent, screen);
  const theme::Dialog dialog = theme::dialog(parent, "Screenshot Panel", "room/photoTitle", {1300, 920});
  screen.screenshotPanel = dialog.root.hide();
  dialog.close->onClick.add(screen, &UIManager::CancelScreenshot);
  Node& mount = theme::inset(dialog.panel, "Mount", {0, 60}, {1060, 610});
  // The 1024 by 576 photo leaves a rim of 18 at the sides and 17 above and below within the mount.
  screen.screenshotImage = theme::picture(mount, "Photo", "", {}, {1024, 576});
  screen.screenshotImage->preserveAspect = true;

  Node& buttons = theme::row(dialog.panel, "Buttons", {0, -335}, 40);
  Button& save = theme::pictureButton(buttons, "Save", "nav/download", "room/save", {}, Tone::Plum);
  save.onClick.add(screen, &UIManager::SaveToGallery);
  screen.saveToGalleryButton = save.node();
  Button& share = theme::pictureButton(buttons, "Share", "nav/share", "room/share", {});
  share.onClick.add(screen, &UIManager::ShareScreenshot);
  // Despite its name, this field holds the share button; the save button is in
  // saveToGalleryButton.
  screen.saveSSButton = share.node();

  Text& saved = buildToast(dialog.root, "Saved");
  saved.setTerm("room/saved");
  // Lies inside the dialog, so it can only be seen while the screenshot panel is open.
  screen.screenshotSavedConfirmation = saved.node().parent();
  const theme::Notice refused =
      theme::notice(parent, "Gallery Refused", "common/notice", "room/noGalleryPermission", "icons/storage");
  refused.ok.onClick.add(screen, &UIManager::PlayButtonSound);
  refused.ok.onClick.add(&screen, [&screen] { screen.ShowHideSSPermission(false); });
  screen.ssPermissionsPanel = refused.root;
}

}  // namespace tessara
