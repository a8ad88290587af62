/*
 * Builds the achievements list, either as a screen of the word game or as a scene of its own. Both
 * go through buildList and differ in the parent, the popup manager and what closing does.
 * buildList fills the screen object's references and gives the list handler buildRow as its row
 * template; the popup is registered with the manager by name.
 */
#include "engine/prelude.h"
#include "rewards/achievements/achievement_screen_obj.h"
#include "theme/theme.h"

namespace tessara {
namespace {

constexpr Vec2 kRowSize{1280, 170};

void buildRow(Node& node) {
  // AchievementItem::Setup writes to these texts, the bar and the button without a check, so a row
  // must set all of them.
  auto& row = node.add<AchievementItem>();
  theme::card(node, "Card", {}, {}).stretch();
  theme::icon(node, "icons/trophy", {-540, 4}, 116);
  row.inforText = theme::label(node, "Step", "", {-160, 36}, {600, 60}, 42);
  row.inforText->align = Text::Align::Left;
  Node& track = theme::picture(node, "Track", "ui/bar_track", {-160, -28}, {600, 48}).node();
  // The fill is 12 smaller than its track both ways, which leaves a rim of 6. Setup then drives it
  // through fillAmount.
  row.fillImage = theme::picture(track, "Fill", "ui/bar_gold", {}, {588, 36});
  row.fillImage->fill = Image::Fill::Horizontal;
  row.progressText = theme::label(track, "Progress", "", {}, {400, 44}, 32, theme::Style::Display);
  theme::icon(node, "icons/coin", {205, 4}, 70);
  row.goldText = theme::label(node, "Gold", "", {295, 4}, {100, 60}, 42, theme::Style::Body);
  row.claimButton = theme::button(node, "Claim Achievement", "common/claim", {485, 4}, theme::Tone::Green, {250, 104});
  row.claimButton->onClick.add(row, &AchievementItem::OnEventClaim);
}

Node& buildPopup(PopupManager& popups) {
  Node& root = popups.node().addFill("achievement").hide();
  root.add<Canvas>(theme::order::kPanel);
  auto& popup = root.add<AchievementPopUp>();
  Node& card = theme::picture(root, "Card", "ui/card_gold", {0, -130}, {860, 150}).node().anchor(anchor::kTop);
  theme::icon(card, "icons/trophy", {-340, 4}, 104);
  popup.text = theme::label(card, "Text", "", {56, 4}, {660, 110}, 42);
  // This name must be the one that AchievementScreenObj::onFrame passes to Show.
  popups.popupInfos.push_back({"achievement", popup});
  return root;
}

AchievementScreenObj& buildList(Node& parent, PopupManager& popups, Action close) {
  const theme::Dialog dialog = theme::dialog(parent, "Achievements", "achievements/title", {1420, 940});
  auto& screen = dialog.root.add<AchievementScreenObj>();
  screen.id = "achievement";
  // Must be set before the screen's first frame, when onFirstFrame loads the entries from these
  // groups.
  screen.achievementGroups = makeAchievementGroups();
  screen.popupObject = buildPopup(popups);
  dialog.close->onClick.add(&screen, std::move(close));
  ScrollView& list = theme::scrollList(dialog.panel, "List", {0, -26}, {kRowSize.x, 780});
  screen.expandableListHandler = list.node().add<ExpandableListHandler>();
  screen.expandableListHandler->rowTemplate = buildRow;
  // The handler is told the row size separately, so it has to agree with the layout in buildRow,
  // whose positions assume a width of 1280.
  screen.expandableListHandler->ListItemSize = kRowSize;
  screen.expandableListHandler->expandAnimDuration = 0.5f;
  return screen;
}

}  // namespace

AchievementScreenObj& buildAchievementScreen(ScreenObjManager& screens, PopupManager& popups) {
  // The action keeps a reference to the manager, so the manager must live as long as the close
  // button.
  AchievementScreenObj& screen = buildList(screens.node(), popups, [&screens] { screens.Show("menu"); });
  screens.screens.emplace_back(screen);
  return screen;
}

void buildAchievementsScene(Node& root) {
  root.add<Canvas>(theme::order::kStage);
  theme::background(root, "backgrounds/word");
  // The popup manager sits on the scene's root, so buildPopup adds the popup beside the list.
  buildList(root, root.add<PopupManager>(), [] { scenes().load("Menu"); });
}

}  // namespace tessara
