/*
 * Builds what the player sees when a level ends: the win and lose panels, the reward offers, the
 * promotion, and the dialogs that can follow. Nothing here decides which of them appears. The
 * builders store nodes and labels in WordGui, which needs them to fill in texts and to show one
 * arrangement or another, and they connect the buttons to its methods. buildEndPanels is the way
 * in, and it hangs most of the parts under one hidden Game Over node.
 */
#include "cloud/cross_promotion/end_more_games.h"
#include "cloud/cross_promotion/levels_complete_more_games.h"
#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"
#include "rooms/tutorial/ui_win.h"
#include "theme/theme.h"
#include "word/levels/kivo_game_level_manager.h"
#include "word/screen/scene_parts.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using theme::Style;
using theme::Tone;

constexpr Vec2 kPanelSize{960, 860};
constexpr Vec2 kRibbonPlace{0, 412};
constexpr float kWayOutY = -305;
constexpr Vec2 kPromoPlace{710, -24}, kPromoSize{340, 420};

// Serves both Next Level and Retry with the same three handlers, so it is NextLevel, not the
// button, that settles which level follows.
Node& nextButton(Node& parent, WordGui& gui, const char* name, const char* term, float x) {
  Button& button = theme::button(parent, name, term, {x, kWayOutY}, Tone::Green, {400, 124});
  button.onClick.add(gui, &WordGui::OnNextLevelTutorial);
  button.onClick.add(gui, &WordGui::RecondEventTimeSinceLastLevel);
  button.onClick.add(gui, &WordGui::NextLevel);
  return button.node();
}

// Each room button also answers the back key, except while a tutorial prompt is up.
Node& roomButton(Node& parent, WordGui& gui, Vec2 place, Tone tone) {
  Button& button = theme::pictureButton(parent, "Back to Room", "nav/home", "word/decorate", place, tone, {400, 124});
  button.onClick.add(gui, &WordGui::OnExitToRoomTutorial);
  button.onClick.add(gui, &WordGui::ExitToRoom);
  pressOnBackKeyUnlessPrompting(button);
  return button.node();
}

// Hands back the node it was given, so a builder call can be wrapped in place.
Node& pulsing(Node& node) {
  node.add<UITweenInOut>(1.05f, 0.6f);
  return node;
}

// Any index other than kGemsReward is built as a coins button.
Button& rewardButton(Node& parent, WordGui& gui, int index, float x, float width) {
  const bool gems = index == WordGui::kGemsReward;
  Button& button = theme::videoButton(parent, gems ? "Video Gems" : "Video Coins", "", {x, -172}, {width, 108});
  theme::icon(theme::faceOf(button), gems ? "icons/gem" : "icons/coin", {width / 2 - 56, 8}, 66);
  Node& label = theme::labelOf(button).node();
  label.position.x = 0;
  // The label gives up 190 of the width to leave room for the icon. At width 350 it is 160 wide
  // and reaches x 80 from the centre, while the 66-wide icon is centred at 119 and begins at 86.
  label.size.x = width - 190;
  button.onClick.add(&gui, [&gui, index] { gui.OnClickLeveEndRewardButton(index); });
  return button;
}

// Prepares two arrangements, both hidden at first. The pair stands at -185 and 185, each 350 wide,
// which leaves a gap of 20 in the middle. The large buttons share the centre with each other and
// overlap the pair, so only one arrangement fits at a time.
void buildRewardOffer(Node& win, WordGui& gui) {
  Node& both = win.addChild("Both Rewards").hide();
  gui.smallButtonRewardButtonsContainer = both;
  gui.smallButtonRewardGemsTextElement = theme::labelOf(rewardButton(both, gui, WordGui::kGemsReward, -185, 350));
  gui.smallButtonRewardCoinsTextElement = theme::labelOf(rewardButton(both, gui, WordGui::kCoinsReward, 185, 350));
  Button& gems = rewardButton(win, gui, WordGui::kGemsReward, 0, 400);
  gui.largeButtonRewardGemsRectElement = gems.node().hide();
  gui.largeButtonRewardGemsTextElement = theme::labelOf(gems);
  Button& coins = rewardButton(win, gui, WordGui::kCoinsReward, 0, 400);
  gui.largeButtonRewardCoinsRectElement = coins.node().hide();
  gui.largeButtonRewardCoinsTextElement = theme::labelOf(coins);
}

void buildWin(Node& panel, WordGui& gui) {
  Node& win = panel.addFill("Win");
  gui.winPanel = win;
  win.add<UIWin>();
  gui.normalPosition = {0, -20};
  // The prize has two resting places, 75 apart. It is built at the lower one; the higher one
  // leaves more space above the reward buttons at y -172.
  gui.rewardActivePosition = {0, 55};
  Node& prize = win.addChild("Prize", gui.normalPosition);
  gui.levelCompleteWinDialogRect = prize;
  theme::rays(prize, {0, 20}, 380, theme::kGold.withAlpha(0.6f));
  // The event check runs once, while the scene is built, so the trophy does not appear or vanish
  // if the kind of level changes later.
  if (KivoGameLevelManager::IsEventLevel()) theme::icon(prize, "icons/trophy", {0, 20}, 260);
  Node& coins = prize.addChild("Earned Coins").hide();
  theme::icon(coins, "icons/coins", {0, 40}, 220);
  gui.earnedCoinsText = theme::label(coins, "Amount", "", {0, -110}, {400, 100}, 84, Style::Display);
  theme::twinkles(prize, {0, 20}, {380, 260});

  gui.levelCompleteTextElement = theme::ribbon(win, "levelComplete", kRibbonPlace, 680);
  gui.winLevelNumberText = theme::label(win, "Level", "", {0, 305}, {700, 56}, 42, Style::Body);
  buildRewardOffer(win, gui);
  // One parent for both room buttons lets them be hidden together, whichever of the two is in use.
  Node& waysBack = win.addFill("Ways Back");
  gui.backButtonObject = waysBack;
  gui.winBackButton = roomButton(waysBack, gui, {-215, kWayOutY}, Tone::Plum);
  gui.winBackButtonInOut = pulsing(roomButton(waysBack, gui, {0, kWayOutY}, Tone::Green));
  // This button and the plum room button stand side by side: at -215 and 215 with a width of 400
  // they leave a gap of 30. The pulsing versions stand alone at x 0 and would overlap that pair,
  // so WordGui has to keep the unused ones hidden.
  gui.nextButton = nextButton(win, gui, "Next Level", "word/nextLevel", 215);
  gui.nextButtonInOut = pulsing(nextButton(win, gui, "Next Level", "word/nextLevel", 0));
  // The offset of 24 cancels the panel's own -24, which centres the confetti on the whole result
  // and not on the panel.
  theme::confetti(win.addChild("Sky", {0, 24}, {2200, 1440}));
}

void buildLose(Node& panel, WordGui& gui) {
  Node& lose = panel.addFill("Lose");
  gui.losePanel = lose;
  theme::ribbon(lose, "word/loseTitle", kRibbonPlace, 680);
  gui.quitLevelNumberText = theme::label(lose, "Level", "", {0, 305}, {700, 56}, 42, Style::Body);
  theme::icon(lose, "icons/tiles", {0, 55}, 240);
  theme::label(lose, "Message", "word/loseMessage", {0, -155}, {780, 120}, 42, Style::Body);
  // Neither button here is stored in WordGui, unlike those of the win panel, because both stay as
  // they are built.
  roomButton(lose, gui, {-215, kWayOutY}, Tone::Plum);
  nextButton(lose, gui, "Retry", "word/retry", 215);
}

void buildPromotion(Node& parent, WordGui& gui) {
  Node& place = parent.addChild("Promotion", kPromoPlace, kPromoSize);
  Node& offer = theme::card(place, "Remove Ads Offer", {}, kPromoSize).hide();
  theme::popWhenShown(offer);
  theme::icon(offer, "icons/no_ads", {0, 95}, 170);
  theme::label(offer, "Text", "word/removeAds", {0, -35}, {290, 84}, 38);
  theme::button(offer, "Remove Ads", "common/buy", {0, -135}, Tone::Gold, {260, 96})
      .onClick.add(gui, &WordGui::ActiveLoadingPanel);
  gui.adButtonObject = offer;
  // The offer has to exist before this call, which takes it along with the place they share. The
  // lookup on the next line can only find EndMoreGames once it has been built.
  buildEndMoreGames(place, offer);
  gui.endMoreGames = place.getInChildren<EndMoreGames>();
}

void buildChallengeOffer(Node& parent, WordGui& gui) {
  // Without a close button the player leaves only by playing or by one of the skips.
  const theme::Dialog offer = theme::dialog(parent, "Challenge Offer", "", {1040, 860}, theme::Closable::No);
  gui.askToPlayChallengeLevelObject = offer.root.hide();
  gui.askToPlayChallengeLevelTitle = offer.title;
  theme::rays(offer.panel, {0, 180}, 380, theme::kGold.withAlpha(0.6f));
  theme::icon(offer.panel, "icons/trophy", {0, 180}, 240);
  theme::label(offer.panel, "Message", "word/challengeMessage", {0, -20}, {860, 120}, 42, Style::Body);
  theme::button(offer.panel, "Play Challenge", "common/play", {0, -170}, Tone::Green, {460, 130})
      .onClick.add(gui, &WordGui::OnClickContinueChallengeLevel);
  Node& skips = theme::row(offer.panel, "Skips", {0, -318});
  theme::videoButton(skips, "Skip", "word/skip", {}, {340, 100}).onClick.add(gui, &WordGui::OnClickSkipChallengeLevel);
  Button& free = theme::button(skips, "Free Skip", "word/freeSkip", {}, Tone::Plum, {340, 100});
  free.onClick.add(gui, &WordGui::OnClickSkipFreeChallengeLevel);
  // Only the free skip is stored, so it can be shown or hidden apart from the video skip beside
  // it.
  gui.askToPlayChallengeLevelSkipFreeObject = free.node();
}

void buildRewardResult(Node& parent, WordGui& gui) {
  const theme::Dialog result =
      theme::dialog(parent, "Reward Result", "word/yourReward", {760, 660}, theme::Closable::No);
  // Despite its name, this field holds the reward dialog; the win panel itself is in winPanel.
  gui.winPanelRectElement = result.root.hide();
  theme::rays(result.panel, {0, 50}, 440, theme::kGold.withAlpha(0.6f));
  const theme::RewardTile gems = theme::rewardTile(result.panel, "Gems", "icons/gems", "", {0, 50}, 260);
  // Both tiles lie at the same place, so the one that was not earned must be hidden before the
  // dialog opens.
  const theme::RewardTile coins = theme::rewardTile(result.panel, "Coins", "icons/coins", "", {0, 50}, 260);
  gui.winPanelGemsRectElement = gems.root;
  gui.winPanelGemsTextElement = gems.amount;
  gui.winPanelCoinRectElement = coins.root;
  gui.winPanelCoinsTextElement = coins.amount;
  theme::button(result.panel, "OK", "common/ok", {0, -205}).onClick.add(gui, &WordGui::OnClickOkayLeveEndRewardButton);
}

void buildPurchaseNotices(Node& parent, WordGui& gui) {
  Node& waiting = theme::dimmer(parent).hide();
  theme::spinner(waiting, {});
  gui.loadingObject = waiting;
  const theme::Notice offline =
      theme::notice(parent, "Shop Offline", "word/noNetworkTitle", "word/noNetworkShop", "icons/no_network");
  offline.ok.onClick.add(gui, &WordGui::OnClickOkayNoInternetObject);
  gui.noInternetStoreObject = offline.root;
  const theme::Notice bought = theme::notice(parent, "Ads Removed", "word/thankYou", "word/adsRemoved", "icons/no_ads");
  bought.ok.onClick.add(gui, &WordGui::OnClickOkayRemoveAdPurchasedObject);
  gui.youPurchasedNoAdsPopup = bought.root;
}

void buildAllLevelsComplete(Node& parent, WordGui& gui) {
  const theme::Dialog done = theme::dialog(parent, "All Levels", "word/allDoneTitle", {1200, 900}, theme::Closable::No);
  gui.allLevelsComplete = done.root.hide();
  theme::rays(done.panel, {-400, 230}, 300, theme::kGold.withAlpha(0.6f));
  theme::icon(done.panel, "icons/trophy", {-400, 230}, 200);
  theme::label(done.panel, "Message", "word/allDoneMessage", {120, 230}, {780, 190}, 42, Style::Body);
  LevelsCompleteMoreGames& games =
      buildLevelsCompleteMoreGames(theme::inset(done.panel, "Shelf", {0, -65}, {1040, 330}), {});
  // This room button gets a third handler, so the shelf of games is told to exit as well.
  // roomButton returns a node, hence the step back to its Button.
  roomButton(done.panel, gui, {0, -325}, Tone::Green)
      .require<Button>()
      .onClick.add(games, &LevelsCompleteMoreGames::Exit);
}

}  // namespace

void buildEndPanels(Node& parent, const WordScene& scene) {
  WordGui& gui = scene.gui;
  Node& over = parent.addFill("Game Over").hide();
  gui.gameoOverPanel = over;
  theme::dimmer(over, 0.35f);
  Node& main = over.addFill("Result");
  gui.gameOverMainPanel = main;
  Node& panel = theme::picture(main, "Panel", "ui/panel", {0, -24}, kPanelSize).node();
  theme::popWhenShown(panel);
  // The theme label belongs to the shared panel and not to Win or Lose, so one label serves both
  // outcomes.
  gui.winLevelHintText = theme::label(panel, "Theme", "", {0, 245}, {800, 70}, 56);
  buildWin(panel, gui);
  buildLose(panel, gui);

  // At x -620 and 130 wide, the button ends at -555, clear of the panel's left edge at -480. The
  // promotion begins at 540 on the other side, clear of 480.
  Button& dictionary = theme::iconButton(main, "Dictionary", "icons/dictionary", {-620, -340}, Tone::Plum, 130);
  dictionary.onClick.add(&gui, [&gui] { gui.ShowHideDictionary(true); });
  gui.gameOverWordnikButton = dictionary.node();
  gui.yourRewardButtonWordResult = main.addChild("YourRewardButtonWordResult", {-620, -160}, {130, 130});
  buildPromotion(main, gui);
  // The read-outs hang on the Game Over node, not on Result, so hiding the result leaves them in
  // view.
  gui.coinsContainerRectElement = buildCoinsReadOut(over, gui).hide();
  gui.gemsContainerRectElement = buildGemsReadOut(over, gui).hide();

  buildChallengeOffer(over, gui);
  buildRewardResult(over, gui);
  buildPurchaseNotices(over, gui);
  // This dialog and the mask hang on the parent, so they can be shown while Game Over is hidden.
  buildAllLevelsComplete(parent, gui);
  gui.levelWinMaskObject = parent.addFill("Mask").hide();
  gui.levelWinMaskObject->add<Blocker>();
}

}  // namespace tessara
