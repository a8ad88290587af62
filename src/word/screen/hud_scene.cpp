/*
 * Builds the word screen's head-up display: the pause button, level title, balances and the row of
 * buttons along the bottom. buildWordHud runs the builders, which store the nodes they make in
 * WordGui's fields for the controller to show, hide and write to later. Buttons that take part in
 * the short locks after a word are also listed in the booster manager's lockedButtons. The
 * read-outs for other panels copy the labels held in gemTextElement and coinTextElement, so this
 * display has to be built before them.
 */
#include "core/adapters/small_widgets.h"
#include "core/effects/stored_counter.h"
#include "core/effects/ui_tweens.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "theme/theme.h"
#include "word/boosters/booster_manager.h"
#include "word/game/puzzle_scene.h"
#include "word/screen/scene_parts.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using theme::Style;
using theme::Tone;

// Shows whatever another label shows.
class MirrorText : public Component {
 public:
  explicit MirrorText(Ref<Text> source) : source_(source) {}

 private:
  // Copies at once, so a read-out that has just been shown does not wait for its first late frame
  // to be right.
  void onEnable() override { onLateFrame(); }
  void onLateFrame() override { node().require<Text>().setText(source_->text()); }

  Ref<Text> source_;
};

// Returns the full-size holder rather than the label, so a panel can show or hide the whole
// read-out as one node. MirrorText goes on the label's own node because it requires a Text beside
// it.
Node& buildReadOut(Node& parent, const char* picture, Vec2 place, Ref<Text> source) {
  Node& holder = parent.addFill("Balance");
  buildPlainBalance(holder, picture, place).node().add<MirrorText>(source);
  return holder;
}

// One of the row under the answers. It keeps its colour through the short locks that follow each word.
Button& cornerButton(Node& parent, const WordScene& scene, const char* name, const char* picture, int place) {
  // Places are 150 apart: 1, 2 and 3 put the centre at x = 250, 400 and 550. The dictionary button
  // stands at x = 100, which would be place 0.
  Button& button = theme::iconButton(parent, name, picture, {100 + 150 * place, 82}, Tone::Plum, 120);
  button.node().anchor(anchor::kBottomLeft);
  theme::setDisabledTone(button, Tone::Plum);
  scene.boosters.lockedButtons.emplace_back(button);
  return button;
}

void buildBalances(Node& parent, const WordScene& scene) {
  WordGui& gui = scene.gui;
  gui.coinTextElement = buildPlainBalance(parent, "icons/coin", kCoinsPlace);
  followStored(*gui.coinTextElement, GameConstants::Coins);
  // The label lies inside the pill's button, so the search climbs to that button and then goes
  // down to its icon.
  gui.coinTextElement->node().getInParents<Button>()->node().named("Icon").add<MemoryIcons>("icons/coin", "icons/star");

  const theme::BalancePill gems = theme::balancePill(parent, "Store", "icons/gem", kGemsPlace);
  // Unlike the coin pill, this one is a live button, so it has to join the locked ones.
  gems.button.onClick.add(gui, &WordGui::OpenStore);
  scene.boosters.lockedButtons.emplace_back(gems.button);
  // The root is kept, not just the label, so WordGui can hide the whole balance on the first two
  // normal levels.
  gui.gemsObject = gems.root.anchor(anchor::kTopRight);
  gui.gemTextElement = gems.amount;
  followStored(gems.amount, GameConstants::Gems);
}

void buildDictionaryButton(Node& parent, const WordScene& scene) {
  WordGui& gui = scene.gui;
  Button& button = theme::iconButton(parent, "Dictionary", "icons/dictionary", {100, 82});
  button.node().anchor(anchor::kBottomLeft);
  button.onClick.add(&gui, [&gui] { gui.ShowHideDictionary(true); });
  // Grey only until the first word is found.
  button.onInteractableChanged.add(&button, [&button](bool usable) {
    if (usable) theme::setDisabledTone(button, Tone::Plum);
  });
  // Both fields refer to the same button. WordGui sets its first state by whether the dictionary
  // manager already has a word.
  gui.wordnikButton = scene.boosters.buttonWordMeaning = button;
}

void buildJar(Node& parent, const WordScene& scene) {
  WordGui& gui = scene.gui;
  Button& jar = cornerButton(parent, scene, "Extra Words", "icons/jar", 1);
  jar.onClick.add(&gui, [&gui] { gui.ShowHideExtraWordsCollected(true); });
  addPressBounce(jar).playAudio = false;
  gui.extraWordsButton = jar.node();

  Node& face = theme::faceOf(jar);
  // Two copies of the jar lie on top of each other: this faded one stays whole, and the
  // full-coloured one above it is filled from WordGui's extra-word count.
  Image& empty = theme::iconOf(jar);
  empty.color = kWhite.withAlpha(0.55f);
  gui.extraWordProgress = theme::icon(face, "icons/jar", empty.node().position, empty.node().size.x);
  gui.extraWordProgress->fill = Image::Fill::Vertical;
  // Only the text is kept; UpdateExtraWordsCount reaches the badge itself through the text's
  // parent, to hide it while the count is zero.
  gui.extraWordFoundText = theme::badge(face, {50, -42}, "", {52, 52}).text;
  gui.extraWordsNotification = theme::icon(face, "icons/gift", {48, 56}, 62).node();
  gui.extraWordsNotification->add<UITweenInOut>(1.2f, 0.4f);

  Image& ring = theme::picture(face, "Glow", "fx/ring", {}, {140, 140});
  ring.color = theme::kSun;
  Node& glow = ring.node().hide();
  gui.extraWordFoundGlow = glow.add<Animator>();
  gui.extraWordFoundGlow->define("found", [&glow](Tween clip) {
    // The clip ends with the ring at alpha 0 and scale 1.8, so each replay has to put both back
    // first.
    glow.alpha = 1;
    glow.setScale(0.6f);
    clip.append(tween::scale(glow, 1.8f, 0.6f)).join(tween::fade(glow, 0, 0.6f));
  });
}

Text& buildCaption(Button& button) {
  Node& pill = theme::picture(theme::faceOf(button), "Caption", "ui/pill", {0, -50}, {134, 42}).node();
  pill.require<Image>().sliceScale = 0.6f;
  return theme::label(pill, "Text", "", {}, {120, 38}, 28, Style::Display);
}

void buildPiggyAndDeals(Node& parent, const WordScene& scene) {
  WordGui& gui = scene.gui;
  Button& piggy = cornerButton(parent, scene, "Piggy", "icons/piggy", 2);
  piggy.onClick.add(gui, &WordGui::OnClickPiggyButton);
  gui.piggyBankButton = piggy.node().hide();
  gui.piggyIconEmptyImage = theme::iconOf(piggy);
  gui.unfillPiggyBankButton = gui.piggyIconEmptyImage->node();
  gui.piggyIconImage = theme::icon(theme::faceOf(piggy), "icons/piggy", {0, 10}, 96);
  // Both names stand for the one full-piggy icon, so whatever is done to either shows on both. The
  // faded-out counterpart is the button's own icon node.
  gui.fullPiggyBankButton = gui.piggyRectElement = gui.piggyIconImage->node();
  gui.piggyBankGemsText = buildCaption(piggy);
  // The label's usual way of writing its number is replaced, so that ShowPiggyAmount can put a
  // word there instead of a number.
  theme::follow(*gui.piggyBankGemsText, GameConstants::PiggyGemsShown, GameConstants::GemsPiggyBank.key()).write =
      [&gui](Text&, int gems) { gui.ShowPiggyAmount(gems); };

  Button& deals = cornerButton(parent, scene, "Deal", "icons/gift_plum", 3);
  theme::setTone(deals, Tone::Gold);
  theme::setDisabledTone(deals, Tone::Gold);
  deals.onClick.add(gui, &WordGui::OnClickShowDealsButton);
  gui.dealsButton = deals.node().hide();
  // WordGui rewrites this caption every frame with the status of the special deals.
  gui.dealsTimerText = buildCaption(deals);
}

}  // namespace

// Starts from the same pill as the gems button, then hides the plus and lets input through. The
// amount label is returned for the caller to bind, either to a stored value or to a mirror.
Text& buildPlainBalance(Node& parent, const char* picture, Vec2 place) {
  const theme::BalancePill pill = theme::balancePill(parent, "Balance", picture, place);
  pill.root.anchor(anchor::kTopRight).blocksInput = false;
  pill.plus.hide();
  return pill.amount;
}

Node& buildGemsReadOut(Node& parent, const WordGui& gui) {
  return buildReadOut(parent, "icons/gem", kGemsPlace, gui.gemTextElement);
}

Node& buildCoinsReadOut(Node& parent, const WordGui& gui) {
  return buildReadOut(parent, "icons/coin", kCoinsPlace, gui.coinTextElement);
}

void buildWordHud(Node& parent, const WordScene& scene) {
  WordGui& gui = scene.gui;
  Button& pause = theme::iconButton(parent, "Pause", "nav/pause", {96, -84}, Tone::Plum, 104);
  theme::setDisabledTone(pause, Tone::Plum);
  pause.onClick.add(&gui, [&gui] { gui.ShowHidePause(true); });
  gui.pauseButton = pause.node().anchor(anchor::kTopLeft);
  scene.boosters.lockedButtons.emplace_back(pause);
  pressOnBackKeyUnlessPrompting(pause);

  // An empty place: WordGui hands it to the timed-reward handler, which is given it only under the
  // 2.7.1 flag.
  gui.yourRewardButtonWordGame =
      parent.addChild("YourRewardButtonWordGame", {250, -84}, {130, 130}).anchor(anchor::kTopLeft);
  buildLevelTitle(parent, scene.game).anchor(anchor::kTop).at({0, -72});
  // WordGui.onCreate leaves this label on only in test mode.
  gui.hexCountTextElement = theme::label(parent, "Hex Count", "", {-60, 40}, {90, 44}, 32, Style::Light);
  gui.hexCountTextElement->node().anchor(anchor::kBottomRight);
  buildBalances(parent, scene);
  buildDictionaryButton(parent, scene);
  buildJar(parent, scene);
  buildPiggyAndDeals(parent, scene);
}

}  // namespace tessara
