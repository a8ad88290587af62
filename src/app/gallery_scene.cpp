/*
 * Lays out samples of the theme's widgets on one dialog so that their looks can be checked
 * together. The builder makes the background and the panel, then hands the panel to three helpers
 * for buttons, controls and pictures. Positions are fixed by hand, so a new sample needs a free
 * spot. The handlers passed as {} are empty; just the sample notice and the button that opens it
 * are wired up.
 */
#include "app/gallery_scene.h"

#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;

void addButtons(Node& panel, Node& root) {
  const Notice sample = notice(root, "Notice", "common/notice", "core/damagedSave");
  // The notice is hidden and not destroyed, because the "Main" button below holds a reference to
  // it and shows it again on each tap.
  sample.ok.onClick.add(&sample.root, [&node = sample.root] { node.hide(); });
  Node& buttons = grid(panel, "Buttons", {-440, 170}, 2, 16);
  button(buttons, "Main", "common/continue", {}).onClick.add(&sample.root, [&node = sample.root] {
    node.setActive(true);
  });
  button(buttons, "Plain", "common/cancel", {}, Tone::Plum);
  priceButton(buttons, "Price", "icons/gem", 120, {});
  videoButton(buttons, "Video", "common/claim", {});
  button(buttons, "Disabled", "common/buy", {}).setInteractable(false);
  Node& small = row(buttons, "Icons", {}, 12);
  small.size.y = 120;
  iconButton(small, "Home", "nav/home", {}, Tone::Plum, 110);
  badge(iconButton(small, "Bulb", "icons/bulb", {}, Tone::Blue, 110).node(), {44, -40}, "3");
  iconButton(small, "Edit", "nav/edit", {}, Tone::Cream, 110);
}

void addControls(Node& panel) {
  tabs(panel, {{"First", "common/play"}, {"Second", "common/later"}}, {420, 310});
  balancePill(panel, "Coins", "icons/coin", {200, 190}).amount.setNumber(4556);
  const ProgressBar bar = progressBar(panel, "Bar", {600, 190}, {420, 56});
  // The bar and its text are set apart from each other, so both must be given the same share: 5 of
  // 7 fills about 0.71.
  bar.slider.setValue(5 / 7.f);
  bar.text.setText("5/7");
  toggle(panel, "On", {140, 80}).setOn(true);
  toggle(panel, "Off", {320, 80});
  slider(panel, "Slider", {630, 80}, 360).setValue(0.4f);
  inputField(panel, "Input", "common/loading", {270, -30});
  spinner(panel, {580, -30}, 90, kPlum);
  pointingHand(panel, {700, 10});
}

void addPictures(Node& panel) {
  rays(panel, {-700, -230}, 340, kGold);
  rewardTile(panel, "Reward", "icons/gems", "x250", {-700, -230});
  speechBubble(panel, "Bubble", "core/damagedSave", {-250, -210}, {580, 240}, 34);
  ScrollView& list =
      scrollList(inset(panel, "Inset", {450, -240}, {740, 260}), "List", {}, {720, 250}, Direction::Across);
  // Each name serves twice, as the node's name and as the end of the picture's path: "life" gives
  // "icons/life".
  for (const char* art : {"life", "star", "shuffle", "glass", "jar", "dictionary", "piggy", "chest", "gift", "lock"})
    rewardTile(*list.content, art, std::string("icons/") + art, "x1", {}, 170);
}

}  // namespace

void buildGalleryScene(Node& root) {
  background(root, "backgrounds/menu");
  Node& panel = dialog(root, "Gallery", "common/notice", {1800, 940}).panel;
  addButtons(panel, root);
  addControls(panel);
  addPictures(panel);
}

}  // namespace tessara
