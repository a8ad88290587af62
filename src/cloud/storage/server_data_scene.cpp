/*
 * Builds the hidden panel on which the player keeps the device's progress or the cloud's. The
 * component is made first, because the buttons are wired to it; then come the dialog with its two
 * columns and the confirmation on the same node. The refs stored in the component on the way are
 * what its handlers later fill, show and hide, so they have to be set here before the panel is
 * entered.
 */
#include "cloud/storage/ui_server_data_panel.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;
using Choice = UIServerDataPanel::Choice;

Text& buildAmount(Node& card, const char* name, const char* art, float x) {
  Node& well = inset(card, name, {x, -25}, {170, 170});
  icon(well, art, {0, 28}, 88);
  return label(well, "Amount", "", {0, -46}, {150, 52}, 42);
}

UIServerDataPanel::Column buildColumn(Node& parent, UIServerDataPanel& panel, Choice choice) {
  const bool device = choice == Choice::Device;
  // Centres at 335 either side and a width of 620 put the inner edges at 25, which leaves a gap of
  // 50 between the cards.
  Node& side = card(parent, device ? "Device" : "Cloud", {device ? -335.f : 335.f, -75}, {620, 590});
  icon(side, device ? "icons/phone" : "icons/cloud", {-185, 175}, 160);
  label(side, "Title", device ? "CloudSave/device" : "CloudSave/cloud", {85, 215}, {370, 56}, 42, Style::Body);
  // The handler captures choice by value, since the parameter is gone by the time of a tap.
  button(side, device ? "Keep Device" : "Keep Cloud", "CloudSave/keep", {0, -200}, device ? Tone::Green : Tone::Blue,
         {440, 116})
      .onClick.add(&panel, [&panel, choice] { panel.OnClickChooseGameData(choice); });
  return {label(side, "Level", "", {85, 145}, {370, 80}, 64), buildAmount(side, "Coins", "icons/coin", -188),
          buildAmount(side, "Gems", "icons/gem", 0), buildAmount(side, "Rooms", "icons/sofa", 188)};
}

void buildConfirmation(UIServerDataPanel& panel) {
  const Notice made = notice(panel.node(), "Confirmation", "CloudSave/confirmTitle", "");
  panel.notificationPanel = made.root;
  panel.question = made.message;
  // The notice brings one button, which becomes Yes and moves to 210; No mirrors it at -210 on the
  // same height.
  Node& yes = made.ok.node();
  yes.name = "Yes";
  yes.position.x = 210;
  labelOf(made.ok).setTerm("common/yes");
  made.ok.onClick.add(panel, &UIServerDataPanel::OnClickYesButton);
  button(made.panel, "No", "common/no", {-210, yes.position.y}, Tone::Plum)
      .onClick.add(panel, &UIServerDataPanel::OnClickNoButton);
}

}  // namespace

UIServerDataPanel& buildServerDataPanel(Node& parent) {
  auto& panel = parent.addFill("Device or cloud").hide().add<UIServerDataPanel>();
  const Dialog columns = dialog(panel.node(), "Columns", "CloudSave/chooseTitle", {1440, 880}, Closable::No);
  panel.serverPanel = columns.root;
  label(columns.panel, "Message", "CloudSave/choose", {0, 285}, {1290, 100}, 40, Style::Body);
  panel.device = buildColumn(columns.panel, panel, Choice::Device);
  panel.server = buildColumn(columns.panel, panel, Choice::Server);
  buildConfirmation(panel);
  return panel;
}

}  // namespace tessara
