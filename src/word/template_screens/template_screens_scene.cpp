/*
 * Builds the word game's screens and popups in code and wires their buttons to the components that
 * act on them. Builders add a component to a node, create the widgets under it and store
 * references to them in the component's fields, so the components find everything in place when
 * they are first shown. Screens and popups are registered under string ids, and buttons change
 * screens through those ids. Rows and level items are made later from templates, so
 * fillScreenTemplates must have run before the level list fills its first row.
 */
#include "word/template_screens/template_screens_scene.h"

#include "core/audio/sound_manager.h"
#include "core/effects/effect_manager.h"
#include "core/framework/template_container.h"
#include "core/legacy/setting_popup.h"
#include "engine/prelude.h"
#include "rewards/achievements/achievement_screen_obj.h"
#include "theme/sort_order.h"
#include "theme/theme.h"
#include "word/game/game_manager_word.h"
#include "word/template_screens/daily.h"
#include "word/template_screens/levels_screen_obj.h"
#include "word/template_screens/menu_screen_obj.h"
#include "word/template_screens/win_popup.h"

namespace tessara {
namespace {

using theme::Tone;

// The height matches the default of PackItem::sizeNormal, from which the growth of an opened row
// and the place of its level grid are worked out. Change both together.
constexpr Vec2 kPackSize{1440, 300};

// The id serves as node name and as the key that showScreen passes to the manager, so it must be
// unique among the screens.
template <class Screen>
Screen& addScreen(ScreenObjManager& manager, const char* id) {
  auto& screen = manager.node().addFill(id).add<Screen>();
  screen.id = id;
  manager.screens.emplace_back(screen);
  return screen;
}

// The manager is looked up when the button is pressed, not when it is built. The action keeps the
// bare pointer, so id must outlive it; string literals do.
Action showScreen(const char* id) {
  return [id] { ScreenObjManager::Instance()->Show(id); };
}

MenuScreenObj& buildMenu(ScreenObjManager& screens, GameManagerWord& game) {
  auto& menu = addScreen<MenuScreenObj>(screens, "menu");
  Node& panel = theme::dialog(menu.node(), "Word Menu", "wordMenuTitle", {860, 760}, theme::Closable::No).panel;
  const theme::BalancePill gold = theme::balancePill(panel, "Gold", "icons/coin", {-110, 170});
  gold.button.onClick.add(game, &GameManagerWord::OnEventEarnFreeGold);
  gold.plus.hide();
  // The game manager keeps references into this menu, which is why it is passed in and must exist
  // before the menu is built.
  game.goldText = gold.amount;
  game.goldContainer = gold.root;
  game.goldIconPoint = gold.icon.node();
  const theme::Badge badge = theme::badge(theme::icon(panel, "icons/trophy", {170, 170}, 130).node(), {55, 45});
  // ShowAchievementNotifi sets the number and hides the badge at zero.
  menu.notifAchievementObj = badge.root;
  menu.inforAchievement = badge.text;

  Button& play = theme::button(panel, "Play Level", "wordMenuPlay", {0, -30}, Tone::Green, {460, 130});
  play.node().add<SoundButton>();
  // One press does two things: it shows the screen "game", whose Show turns the play objects on,
  // and it starts the last level through OnEventPlay.
  play.onClick.add(&menu, showScreen("game"));
  play.onClick.add(menu, &MenuScreenObj::OnEventPlay);
  theme::button(panel, "Chapters", "wordMenuChapters", {0, -200}, Tone::Plum, {460, 120})
      .onClick.add(&menu, showScreen("levels"));
  return menu;
}

// The template that PackItem::takeLevelItem instantiates. That call requires a LevelItem on the
// node, so the component has to be added here.
void buildLevelItem(Node& node) {
  node.size = {132, 126};
  auto& item = node.add<LevelItem>();
  Button& button = theme::bareButton(node, "Open Level", {}, node.size);
  button.onClick.add(item, &LevelItem::OnEventClicked);
  button.node().add<SoundButton>();
  Node& face = theme::faceOf(button);
  item.levelIcon = theme::picture(face, "Icon", "word/hex", {}, node.size);
  item.levelText = theme::label(face, "Number", "", {0, 6}, {90, 56}, 42);
  item.locked = theme::icon(face, "icons/lock", {42, -38}, 48).node();
}

void buildPack(Node& node) {
  auto& pack = node.add<PackItem>();
  // The level grid hangs below the header, outside a closed row of height 300. Clipping hides it
  // until the row grows.
  node.clipsChildren = true;
  theme::card(node, "Card", {}, {}).stretch();
  Button& header = theme::bareButton(node, "Pack", {}, kPackSize);
  header.node().add<SoundButton>();
  // Anchored to the top with its centre 150 below the edge, the header stays in place while the
  // row grows downwards.
  header.node().anchor(anchor::kTop).at({0, -kPackSize.y / 2});
  header.onClick.add(pack, &PackItem::OnEventClicked);
  Node& face = theme::faceOf(header);
  theme::icon(face, "icons/tiles", {-560, 0}, 190);
  pack.packNameText = theme::label(face, "Name", "", {-100, 45}, {640, 90}, 68);
  pack.startLevelText = theme::label(face, "From", "", {-260, -50}, {200, 60}, 44, theme::Style::Body);
  theme::icon(face, "nav/right", {-120, -50}, 44).color = theme::kInk;
  pack.endLevelText = theme::label(face, "To", "", {30, -50}, {200, 60}, 44, theme::Style::Body);
  // The three marks share one spot at the right of the header; PackItem::Setup decides which of
  // them show.
  pack.headerCurrent = theme::label(face, "Current", "wordPackCurrent", {480, 0}, {360, 70}).node();
  pack.headerCompleted = theme::label(face, "Completed", "wordPackCompleted", {480, 0}, {360, 70}).node();
  pack.lockedObj = theme::icon(face, "icons/lock", {480, 0}, 130).node();

  // With the default sizes this is 1440 - 80 = 1360 wide and 800 - 300 - 30 = 470 high.
  const Vec2 size{kPackSize.x - 80, pack.sizeShowLevelItem - pack.sizeNormal - 30};
  ScrollView& levels = theme::scrollList(node, "Levels", {}, size);
  // The centre lies at -300 - 235 = -535, so the list runs from the header's lower edge at -300 to
  // -770 and leaves 30 free at the foot of an opened row.
  levels.node().anchor(anchor::kTop).at({0, -pack.sizeNormal - size.y / 2});
  pack.levelContainer = theme::grid(*levels.content, "Grid", {}, 9, 14);
}

void buildLevelList(ScreenObjManager& screens) {
  auto& levels = addScreen<LevelsScreenObj>(screens, "levels");
  const theme::Dialog dialog = theme::dialog(levels.node(), "Word Chapters", "wordMenuChapters", {1580, 940});
  dialog.close->onClick.add(&levels, showScreen("menu"));
  ScrollView& list = theme::scrollList(dialog.panel, "Packs", {0, -26}, {kPackSize.x, 790});
  levels.expandableListHandler = list.node().add<ExpandableListHandler>();
  // The row template and size must be set before the screen is first shown, because that Show
  // calls Setup on the handler.
  levels.expandableListHandler->rowTemplate = buildPack;
  levels.expandableListHandler->ListItemSize = kPackSize;
  levels.expandableListHandler->expandAnimDuration = 0.5f;
}

// Makes a popup that starts hidden and is registered under id. It has no close button and ignores
// the Android back button, so the player leaves it through the buttons its builder adds.
template <class T>
std::pair<T&, Node&> addPopup(PopupManager& popups, const char* id, const char* title) {
  const theme::Dialog dialog = theme::dialog(popups.node(), id, title, {980, 820}, theme::Closable::No);
  auto& popup = dialog.root.hide().template add<T>();
  popup.canAndroidBackClosePopup = false;
  dialog.root.add<Canvas>(theme::order::kPanel);
  popups.popupInfos.push_back({id, popup});
  return {popup, dialog.panel};
}

void buildWinPopup(PopupManager& popups) {
  auto [popup, panel] = addPopup<WinPopup>(popups, "win", "wordWinTitle");
  theme::rays(panel, {0, 150}, 380);
  theme::icon(panel, "icons/trophy", {0, 150}, 240);
  popup.effWin = theme::twinkles(panel, {0, 150}, {600, 280});
  const theme::ProgressBar bar = theme::progressBar(panel, "Progress", {-30, -50}, {600, 60});
  popup.progressSliderObj = bar.slider.node();
  popup.progressSlider = bar.slider;
  popup.progressText = bar.text;
  // A child of the bar, so hiding progressSliderObj hides the gift too.
  popup.rewardPoint = theme::icon(bar.slider.node(), "icons/gift", {340, 6}, 110).node();

  // The normal and daily button groups sit in the same place; WinPopup::OnShowing turns on exactly
  // one, by DailyChallengeMode.
  popup.normalWinObj = panel.addChild("Normal", {0, -240});
  Button& next = theme::button(*popup.normalWinObj, "Play Next", "wordWinNext", {});
  next.onClick.add(popup, &WinPopup::OnEventNextLevel);
  // The capture refers to the popup component itself, not to this function's local pair, so it
  // still holds after the builder returns.
  next.onClick.add(&popup, [&closing = popup] { closing.Hide(false); });
  popup.dailyWinObj = panel.addChild("Daily", {0, -240});
  popup.btn_x2Reward = theme::button(*popup.dailyWinObj, "Double Reward", "wordWinDouble", {-205, 0}, Tone::Gold);
  popup.btn_x2Reward->onClick.add(popup, &WinPopup::OnEarnx2Reward);
  popup.btn_noTks = theme::button(*popup.dailyWinObj, "Claim Reward", "", {205, 0});
  popup.btn_noTks->onClick.add(popup, &WinPopup::OnEarnReward);
  // The claim button is built without a text, since OnShowing writes the amount into this label.
  popup.dailyRewardText = theme::labelOf(*popup.btn_noTks);
}

void buildDailyGift(PopupManager& popups) {
  auto [popup, panel] = addPopup<DailyGiftPopup>(popups, "dailyGift", "wordGiftTitle");
  popup.giftContainer = panel.addChild("Closed");
  Button& box = theme::bareButton(*popup.giftContainer, "Gift", {0, 50}, {400, 400});
  theme::icon(theme::faceOf(box), "icons/gift", {}, 380);
  box.onClick.add(popup, &DailyGiftPopup::OnEventGiftClicked);
  theme::label(*popup.giftContainer, "Hint", "wordGiftHint", {0, -240}, {800, 70}, 46, theme::Style::Body);

  Node& opened = panel.addChild("Opened");
  opened.alpha = 0;
  // At alpha 0 the opened side is still there. If it took input, its unseen buttons could catch
  // presses before the gift is opened; OpenGift turns input on.
  opened.blocksInput = false;
  popup.giftInfor = opened;
  popup.rewardText = theme::rewardTile(opened, "Reward", "icons/coins", "", {0, 70}, 320).amount;
  popup.btn_x2Reward = theme::button(opened, "Double Gift", "wordWinDouble", {-205, -240}, Tone::Gold);
  popup.btn_x2Reward->onClick.add(popup, &DailyGiftPopup::OnEarnx2Reward);
  popup.btn_noTks = theme::button(opened, "Claim Gift", "wordGiftClaim", {205, -240});
  popup.btn_noTks->onClick.add(popup, &DailyGiftPopup::OnEarnReward);
}

}  // namespace

void fillScreenTemplates(TemplateContainer& templates) {
  templates.levelItem = buildLevelItem;
  templates.goldMoveEffect = [](Node& node) {
    node.add<GoldMoveEffect>();
    theme::icon(node, "icons/coin", {}, 70);
  };
}

// The returned menu gives the caller access to its play event.
MenuScreenObj& buildTemplateScreens(Node& root, GameManagerWord& game, bool withPopups) {
  auto& screens = root.addFill("Screens").add<ScreenObjManager>();
  addScreen<ScreenObj>(screens, "main");
  Node& gameScreen = addScreen<GameScreenObj>(screens, "game").node();
  MenuScreenObj& menu = buildMenu(screens, game);
  buildLevelList(screens);
  auto& popups = screens.node().add<PopupManager>();
  buildAchievementScreen(screens, popups);
  // SettingPopup is added here, so without popups the reloads in the menu and game screens do
  // nothing.
  if (withPopups) {
    auto& settings = screens.node().add<SettingPopup>();
    for (Node* screen : {&gameScreen, &menu.node()}) addSettingColumn(*screen, settings);
    buildWinPopup(popups);
    buildDailyGift(popups);
    screens.node().add<DailyChallenge>();
  }
  return menu;
}

}  // namespace tessara
