/*
 * Builds the room screen's HUD as a tree of nodes and hands its parts to the components that run
 * it. buildStoryHUD puts the handler on a hidden root and then calls the builder of each region;
 * these connect the taps and store references in the handler or in UIManager, which show and hide
 * the parts later. Later children lie over earlier ones, so the order of the builders decides what
 * a dimmer darkens.
 */
#include "core/adapters/small_widgets.h"
#include "core/effects/stored_counter.h"
#include "core/effects/ui_tweens.h"
#include "core/language/arabic_text.h"
#include "core/legacy/ui_story_settings_handler.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/daily_login/daily_reward_handler.h"
#include "rewards/events/events_dialog.h"
#include "rewards/quests/quest_button.h"
#include "rooms/hud/ui_story_canvas_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "rooms/screen/ui_manager.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using Hud = UIStoryHUDHandler;
using theme::Style;
using theme::Tone;

// Distances from the edge that a corner node is pinned to, with y pointing up: the top row lies 72
// below the top, so it is negative, and the bottom row lies 100 above the bottom. Nodes on the
// right side use -kSideColumn.
constexpr float kTopRow = -72, kBottomRow = 100, kSideColumn = 100;
constexpr Vec2 kPlayPlace{-240, 112};

Node& corner(Node& parent, const char* name, Vec2 place) { return parent.addChild(name).anchor(place); }

Button& navButton(Node& parent, const char* name, const char* glyph, Vec2 position, float side = 120) {
  Button& button = theme::iconButton(parent, name, glyph, position, Tone::Plum, side);
  addPressBounce(button);
  return button;
}

// The small dark plate under a side button.
Text& caption(Node& parent, const char* name, const theme::Words& words, float y, float width = 160) {
  // The label is what gets returned, not its plate. To hide a whole caption, take the label's
  // parent, as the piggy countdown does.
  Image& plate = theme::picture(parent, name, "ui/pill", {0, y}, {width, 46});
  plate.sliceScale = 0.7f;
  return theme::label(plate.node(), "Caption", words, {0, 1}, {width - 22, 38}, 26, Style::Light);
}

Node& attentionDot(Button& button) {
  Node& dot = theme::badge(theme::faceOf(button), {50, 54}, "!", {50, 50}).root.hide();
  dot.add<UITweenInOut>(1.2f, 0.5f);
  return dot;
}

// Bounces just above the place it points at.
Node& pointer(Node& parent, const char* name, Vec2 position) {
  Node& arrow = theme::picture(parent, name, "hud/pointer", position).node().hide();
  arrow.add<UITweenMovement>(position + Vec2{0, 30}, position, 0.4f);
  return arrow;
}

Node& buildLivesInfo(Node& bar) {
  Button& button = theme::iconButton(bar, "Lives Info", "nav/info", {172, 0}, Tone::Blue, 56);
  auto& info = button.node().add<InfoButton>();
  button.onClick.add(info, &InfoButton::ShowInfoPop);
  const theme::Bubble tip = theme::speechBubble(button.node(), "Lives Tip", "Tips/tip16", {110, -140}, {520, 160}, 32);
  tip.tail.hide();
  info.infoPopUp = tip.root.hide();
  // The clip shrinks the bubble before growing it, because the last showing left it at full size.
  // The capture binds to the node and not to the local `tip`, which is gone by the time the clip
  // plays.
  tip.root.add<Animator>().define("InfoPopUp", [&bubble = tip.root](Tween clip) {
    bubble.setScale(0.6f);
    clip.append(tween::scale(bubble, 1, 0.25f).ease(Ease::OutBack));
  });
  return button.node();
}

void buildLivesBar(Node& parent, Hud& hud, UIManager& screen) {
  Node& bar = parent.addChild("Lives", {190, kTopRow});
  screen.originalLife = "ui/pill";
  screen.x2LifeEvent = "ui/bar_gold";
  screen.originalLifeBar = theme::picture(bar, "Bar", screen.originalLife, {10, 0}, {250, 66});
  screen.lifeBarShine = theme::twinkles(bar, {}, {260, 70}).node().hide();
  screen.goldenLifeButton = theme::rays(bar, {-104, 0}, 170).hide();
  Node& heart = theme::icon(bar, "icons/life", {-104, 0}, 96).node();
  screen.livesValue = theme::label(heart, "Count", "", {0, 5}, {70, 56}, 42, Style::Display);
  theme::follow(*screen.livesValue, GameConstants::lifes, "lives");
  theme::outline(*screen.livesValue, rgb(0xb8332f));
  // UIStoryHUDHandler::onFrame shows either this number or the unlimited icon below, depending on
  // whether unlimited lives are running. Without an EnergyManager they stay as built, with the
  // number shown.
  hud.lifeTextRectTransform = screen.livesValue->node();
  hud.infiniteLifeIconRectTransform = theme::icon(heart, "icons/life_unlimited", {}, 96).node().hide();
  screen.livesTimer = theme::label(bar, "Timer", "", {32, 1}, {164, 56}, 38, Style::Light);
  screen.fullText = theme::icon(heart, "icons/tick", {34, -28}, 36).node().hide();
  screen.infoPopupButtons.emplace_back(buildLivesInfo(bar));
}

// Keep the node names "Coins" and "Gems": buildLentPanels looks them up to aim the fly-ins.
theme::BalancePill buildBalance(Node& parent, UIManager& screen, const char* name, const char* picture, float x) {
  const theme::BalancePill pill = theme::balancePill(parent, name, picture, {x, kTopRow}, 290);
  pill.button.onClick.add(screen, &UIManager::LoadStore);
  return pill;
}

void buildDealsButton(Node& parent, Hud& hud, UIManager& screen) {
  Button& deals = theme::iconButton(parent, "Deals", "icons/shop", {-kSideColumn, -220}, Tone::Cream);
  addPressBounce(deals);
  deals.onClick.add(screen, &UIManager::ShowDeals);
  hud.dealButtonRectElement = deals.node();
  screen.dealsButton = deals.node().hide();
  screen.newDealNotification = attentionDot(deals);
  screen.dealsTimerText = theme::label(deals.node(), "Timer", "", {0, -80}, {180, 40}, 28, Style::Display);
}

void buildQuestsButton(Node& parent, UIManager& screen) {
  Button& quests = theme::iconButton(parent, "Quests", "icons/quests", {kSideColumn, -220}, Tone::Cream);
  addPressBounce(quests).playAudio = false;
  quests.onClick.add(&screen, [&screen] { screen.ShowHideQuests(true); });
  screen.questsButton = quests.node().hide();
  screen.questsNotification = attentionDot(quests);
  screen.questButton = addQuestButton(quests.node());
}

// Everything along the top and the sides. The onboarding shows the coins alone, or nothing.
void buildBalances(Node& root, Hud& hud, UIManager& screen) {
  Node& container = root.addFill("Balances");
  hud.containerRectElement = container;
  // The nesting lets the coins appear alone. Lives, quests, events, deals and gems hang under this
  // inner node, the coins directly under the container. In the first room of a new install the
  // handler hides both nodes and then shows just the container. Whatever is added here therefore
  // stays hidden during that step.
  Node& rest = container.addFill("Gems And Offers");
  hud.gemsContainerRectElement = rest;
  Node& left = corner(rest, "Top Left", anchor::kTopLeft);
  Node& right = corner(rest, "Top Right", anchor::kTopRight);
  buildLivesBar(left, hud, screen);
  buildQuestsButton(left, screen);
  buildEventsDialog(left.addChild("Event", {kSideColumn, -400}));
  buildDealsButton(right, hud, screen);
  screen.gemsValueText = buildBalance(right, screen, "Gems", "icons/gem", -185).amount;
  followStored(*screen.gemsValueText, GameConstants::Gems);

  const theme::BalancePill coins =
      buildBalance(corner(container, "Top Right", anchor::kTopRight), screen, "Coins", "icons/coin", -500);
  // Coins are earned, never sold.
  coins.root.blocksInput = false;
  coins.plus.hide();
  // The number takes over the room of the hidden plus: 40 wider and moved 22 to the right, its
  // left edge shifts by 2 and its right edge by 42.
  coins.amount.node().position.x += 22;
  coins.amount.node().size.x += 40;
  screen.coinsBalanceText = coins.amount;
  followStored(coins.amount, GameConstants::Coins);
}

void buildPiggyButton(Node& parent, Hud& hud) {
  Node& place = parent.addChild("Piggy Place", {-kSideColumn, -640}).hide();
  // The handler's piggyBankButton is this outer place, not the Button. The tappable node goes into
  // piggyBankRectElement, and OnInitialise records its position and the piggy's as their resting
  // places, here {0, 0} and {0, 14}.
  hud.piggyBankButton = place;
  Button& button = theme::bareButton(place, "Piggy Bank", {}, {150, 160});
  button.onClick.add(hud, &Hud::OnClickPiggyButton);
  hud.piggyBankRectElement = button.node();
  Node& piggy = theme::faceOf(button).addChild("Piggy", {0, 14});
  hud.piggyRectElement = piggy;
  hud.piggyIconEmptyImage = theme::icon(piggy, "icons/piggy", {}, 140);
  hud.unfillPiggyBankButton = hud.piggyIconEmptyImage->node();
  Node& full = piggy.addChild("Full").hide();
  hud.fullPiggyBankButton = full;
  theme::rays(full, {}, 200);
  hud.piggyIconImage = theme::icon(full, "icons/piggy", {}, 140);
  hud.piggyBankGemsText = caption(theme::faceOf(button), "Amount", "", -62, 130);
  // Replacing the writer sends each change of the shown gems through ShowPiggyGems, so the handler
  // decides how the amount appears.
  theme::follow(*hud.piggyBankGemsText, GameConstants::PiggyGemsShown, GameConstants::GemsPiggyBank.key()).write =
      [&hud](Text&, int gems) { hud.ShowPiggyGems(gems); };
  hud.piggyTextRectElement = hud.piggyBankGemsText->node();
  // The countdown hangs on the place and not on the button, so it stays put when the button is
  // moved or hidden.
  hud.piggyBankTimerText = caption(place, "Countdown", "", -64, 176);
  hud.piggyBankTimerContainer = hud.piggyBankTimerText->node().parent();
}

void buildNavigation(Node& parent, Hud& hud, UIManager& screen) {
  Node& left = corner(parent, "Bottom Left", anchor::kBottomLeft);
  const auto add = [&](const char* name, const char* glyph, Vec2 position, void (Hud::*handler)()) -> Node& {
    Button& button = navButton(left, name, glyph, position);
    button.onClick.add(hud, handler);
    return button.node();
  };
  hud.homeButtonRectElement = add("Home", "nav/home", {kSideColumn, kBottomRow}, &Hud::OnClickHomeButton);
  hud.settingRectTransform = add("Settings", "nav/settings", {240, kBottomRow}, &Hud::OnClickSettingsButton);
  hud.editDesignButtonRectElement = add("Edit Design", "nav/edit", {380, kBottomRow}, &Hud::OnClickEditDesign);
  hud.leaderboardRectTransform =
      add("Leaderboard", "nav/star", {kSideColumn, 480}, &Hud::OnClickLeaderBoardButton).hide();

  Button& camera = navButton(left, "Screenshot", "nav/camera", {kSideColumn, 340});
  camera.onClick.add(screen, &UIManager::Screenshot);
  hud.screenshotRectTransform = camera.node().hide();
  // On the camera, so that it folds out with it.
  navButton(camera.node(), "Room Settings", "nav/sound", {140, 0}).onClick.add(&hud, [&hud] {
    // The settings panel is looked up at the tap, not captured here: buildLentPanels creates it
    // and needs a finished HUD first, so it does not exist yet while this runs.
    hud.OnExitAnimation();
    UIStoryCanvasHandler::instance->settingsHandler->OnEnterAnimation();
  });
  // Round and flat, so that it looks right when it is flipped.
  Button& more = theme::bareButton(left, "More", {kSideColumn, 220}, {96, 96});
  theme::picture(theme::faceOf(more), "Disc", "hud/more", {}, {80, 80});
  more.onClick.add(screen, &UIManager::PlayButtonSound);
  more.onClick.add(hud, &Hud::OnClickArrowButton);
  hud.arrowRectTransform = more.node();
}

void buildPlayButton(Node& parent, Hud& hud, UIManager& screen) {
  // Added after the navigation and before Play, so that it darkens the other buttons and leaves
  // Play and its pointers bright.
  hud.tutorialArrowGameStartBgRectTransform = theme::dimmer(parent, 0.45f);
  Node& right = corner(parent, "Bottom Right", anchor::kBottomRight);
  Button& play = theme::button(right, "Play", "", kPlayPlace, Tone::Green, {400, 148});
  // The word leans towards the number, so that they read as one title whatever their lengths and script.
  Node& words = theme::row(theme::faceOf(play), "Words", {0, 9}, 18);
  words.add<LanguageReadingOrder>();
  const auto word = [&](const char* name, const char* term, float width, Text::Align align) -> Text& {
    Text& text = theme::label(words, name, term, {}, {width, 96}, 66);
    text.align = align;
    theme::outline(text, rgb(0x257d2a));
    return text;
  };
  // The two boxes take 226 + 126 = 352 of the button's 400, which leaves 48 for the gap and the
  // margins. A wider word must take its room from there.
  word("Word", "level", 226, Text::Align::Right);
  screen.levelText = word("Number", "", 126, Text::Align::Left);
  play.onClick.add(hud, &Hud::OnClickPlayButton);
  play.onClick.add(screen, &UIManager::StartGame);
  // Both components hold the same node, so hiding it through one hides it for the other as well.
  hud.match3Button = screen.playButton = play.node();
  hud.tutorialArrowRectTransform = pointer(right, "Play Pointer", kPlayPlace + Vec2{0, 160});
  screen.questArrow = pointer(right, "Quest Pointer", kPlayPlace + Vec2{0, 160});
}

// For a player who left the onboarding before the blueprint was shown.
void buildBlueprintGuide(Node& root, Hud& hud) {
  // This dimmer sits on the root and follows the main panel, so it covers Play and the navigation
  // too. The blueprint button comes after it and stays bright.
  hud.tutorialBlackPanelRectTransform = theme::dimmer(root, 0.55f);
  Node& bottom = corner(root, "Bottom", anchor::kBottom);
  Button& blueprint = theme::iconButton(bottom, "Blueprint", "nav/blueprint", {0, 130}, Tone::Blue, 150);
  blueprint.onClick.add(&hud, [&hud] { hud.OnClickBluePrintButton(true); });
  hud.bluePrintButton = blueprint.node();
  hud.tutorialBluePrintArrowRectTransform = pointer(bottom, "Blueprint Pointer", {0, 300});
}

void buildExitPopup(Node& root, Hud& hud) {
  const theme::Dialog dialog = theme::dialog(root, "Exit Room", "hud/exitTitle", {960, 620}, theme::Closable::No);
  hud.exitRoomPopUp = dialog.root.hide();
  theme::icon(dialog.panel, "icons/sofa", {0, 110}, 190);
  theme::label(dialog.panel, "Message", "hud/exitMessage", {0, -46}, {800, 116}, 42, Style::Body);
  // Leaving from here takes the same path as the Home button. Staying shares NoOnExitRoom with a
  // second press of the back key.
  Button& leave = theme::button(dialog.panel, "Yes", "hud/leave", {-205, -190}, Tone::Plum);
  addPressBounce(leave);
  leave.onClick.add(hud, &Hud::OnClickHomeButton);
  theme::button(dialog.panel, "No", "hud/stay", {205, -190}).onClick.add(hud, &Hud::NoOnExitRoom);
}

void buildPiggyTutorial(Node& root, Hud& hud) {
  // Two layers, because the handler shows and hides the outer one and scales the inner one: on a
  // screen of 4:3, about 1.33 and so below its limit of 1.4, OnInitialise enlarges the panel to
  // 1.35. The notice inside stays switched on, and the holder alone decides whether it is seen.
  Node& holder = root.addFill("Piggy Tutorial").hide();
  Node& scaled = holder.addFill("Scaled");
  const theme::Notice notice = theme::notice(scaled, "Notice", "hud/piggyTitle", "hud/piggyMessage", "icons/piggy");
  notice.root.setActive(true);
  notice.ok.onClick.add(hud, &Hud::OnClickPiggyTutorialCloseButton);
  hud.piggyBankTutorial = holder;
  hud.piggyBankTutorialPanel = scaled;
}

// StartTweenWithSpeed makes a fresh copy for each flight from a bought object's tag to the
// progress text, and destroys it on landing. It flies at half scale, so the star of 220 is seen at
// 110.
void buildMarker(Node& marker) {
  theme::picture(marker, "Glow", "fx/glow", {}, {420, 420}).color = theme::kSun;
  theme::icon(marker, "icons/star", {}, 220).node().add<UITweenAlwaysRotate>();
}

}  // namespace

UIStoryHUDHandler& buildStoryHUD(Node& parent, UIManager& screen) {
  Node& root = parent.addFill("Story HUD").hide();
  auto& hud = root.add<Hud>();
  screen.mainHUD = root;
  hud.markerTemplate = buildMarker;

  buildBalances(root, hud, screen);
  Node& right = corner(root, "Side", anchor::kTopRight);
  // An empty place for the timed reward's button. On a new install OnInitialise has
  // TimerBaseRewardHandler add one here, and onDestroy takes it away again.
  hud.yourRewardButtonHUDRectPos = right.addChild("HUD Reward Spot", {-kSideColumn, -400}, {130, 130});
  buildPiggyButton(right, hud);
  const theme::ProgressBar progress = theme::progressBar(root, "Room Progress", {0, kTopRow}, {420, 58});
  progress.slider.node().anchor(anchor::kTop).hide();
  theme::icon(progress.slider.node(), "icons/star", {-210, 3}, 88);
  hud.progressSlider = progress.slider;
  hud.progressText = progress.text;

  Node& bottom = root.addFill("Main Panel");
  screen.mainPanel = bottom;
  buildNavigation(bottom, hud, screen);
  buildPlayButton(bottom, hud, screen);
  // This needs the events dialog from buildBalances and the Play button from buildPlayButton, so
  // it must follow both. The lookup is dereferenced unchecked: the dialog has to be somewhere
  // under the root.
  addEventMark(*root.getInChildren<EventsDialog>(), *screen.playButton);

  buildBlueprintGuide(root, hud);
  buildExitPopup(root, hud);
  buildPiggyTutorial(root, hud);
  // Built beside the HUD's root rather than in it, so that hiding the HUD does not hide the daily
  // bonus.
  hud.dailyBonusElement = buildDailyBonusElement(parent);
  // Last under the root, so that it lies over everything else in the HUD while it is active.
  // OnEnterAnimation and OnEnable switch it off again.
  hud.noTouchOverlay = root.addFill("No Touch").hide();
  hud.noTouchOverlay->add<Blocker>();
  return hud;
}

}  // namespace tessara
