/*
 * Builds the node that carries KivoPlayerPrefs, with its two dialogs and two covers, and ties
 * their buttons to its methods. The component is added before the panels, because the builders
 * hang them on its node and store references to them in its fields. The panels start hidden;
 * KivoPlayerPrefs shows them when it needs them, and its first frame already uses the info popup
 * and the conflict panel.
 */
#include "core/effects/ui_tweens.h"
#include "core/hub/hub_scenes.h"
#include "core/state/kivo_player_prefs.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;

void onTap(Button& button, KivoPlayerPrefs& prefs, void (KivoPlayerPrefs::*action)()) {
  addPressBounce(button);
  button.onClick.add(prefs, action);
}

void buildInfoPopup(KivoPlayerPrefs& prefs) {
  // Not closable: when the launch holds on this popup, Later or Sync must be tapped to start the
  // menu, and a plain close would leave the player with neither.
  const Dialog popup = dialog(prefs.node(), "Info popup", "sync/title", {1100, 780}, Closable::No);
  prefs.infoPopup = popup.root.hide();
  icon(popup.panel, "icons/cloud", {0, 200}, 170);
  label(popup.panel, "Message", "sync/message", {0, 50}, {940, 120}, 42, Style::Body);
  label(popup.panel, "Always", "sync/always", {-110, -90}, {620, 70}, 36);
  Toggle& always = toggle(popup.panel, "Show always", {310, -90});
  // Set before the listener is added, so showing the stored choice doesn't write it back.
  always.setOn(KivoPlayerPrefs::ShowinfoPopupAlways == 1);
  always.onChanged.add(prefs, &KivoPlayerPrefs::ToggleShowInfoPopupAlways);
  onTap(button(popup.panel, "Later", "common/later", {-290, -250}, Tone::Plum), prefs, &KivoPlayerPrefs::Later);
  onTap(button(popup.panel, "Sync", "sync/sync", {120, -250}), prefs, &KivoPlayerPrefs::Sync);
  onTap(iconButton(popup.panel, "Compare", "nav/list", {410, -250}, Tone::Blue, 112), prefs,
        &KivoPlayerPrefs::CompareDeviceAndServerData);
}

KivoPlayerPrefs::Column buildColumn(Node& panel, float x, const char* title) {
  Node& sheet = card(panel, "Column", {x, 60}, {560, 480});
  label(sheet, "Title", title, {0, 190}, {500, 70}, 46);
  const auto line = [&](const char* art, float y) -> Text& {
    icon(sheet, art, {-220, y}, 70);
    return label(sheet, "Value", "", {-90, y}, {170, 60}, 38, Style::Body);
  };
  // The order must follow the fields of Column: summary, level, coins, gems, room. All are text
  // references, so a swapped pair would compile and show numbers beside the wrong icon. The rows
  // sit 85 apart, from 95 down to -160.
  return {label(inset(sheet, "Summary", {135, -35}, {240, 330}), "Text", "", {}, {210, 300}, 32, Style::Body),
          line("icons/tiles", 95), line("icons/coin", 10), line("icons/gem", -75), line("icons/sofa", -160)};
}

void buildConflictPanel(KivoPlayerPrefs& prefs) {
  const Dialog conflict = dialog(prefs.node(), "Conflict panel", "sync/title", {1360, 860});
  prefs.conflictPanel = conflict.root.hide();
  prefs.localColumn = buildColumn(conflict.panel, -300, "sync/device");
  prefs.serverColumn = buildColumn(conflict.panel, 300, "sync/server");
  onTap(button(conflict.panel, "Keep device", "sync/keep", {-300, -280}), prefs, &KivoPlayerPrefs::KeepDeviceData);
  onTap(button(conflict.panel, "Keep server", "sync/keep", {300, -280}, Tone::Blue), prefs,
        &KivoPlayerPrefs::KeepServerData);
  // Closing only hides the panel and picks neither side.
  conflict.close->onClick.add(&prefs, [&prefs] { prefs.ShowHideConflictPanel(false); });
}

}  // namespace

KivoPlayerPrefs& buildKivoPlayerPrefs(Node& root) {
  Node& node = root.addFill("KivoPlayerPrefs");
  node.add<Canvas>(order::kNotice);
  KivoPlayerPrefs& prefs = node.add<KivoPlayerPrefs>();
  buildInfoPopup(prefs);
  buildConflictPanel(prefs);
  prefs.syncingDataPanel = node.addFill("Syncing").hide();
  spinner(dimmer(*prefs.syncingDataPanel), {});
  prefs.startingLoading = node.addFill("Starting").hide();
  buildTitleCover(*prefs.startingLoading);
  return prefs;
}

}  // namespace tessara
