/*
 * Builds the three booster buttons and, for each, a dialog that sells one more for gems.
 * buildBoosterBar fills the manager's HintData and the gui's button fields; buildBuyBoosterPanel
 * then reads both, to aim each dialog's flying icon and to find its counter, so the bar has to be
 * built first. The BoosterType ties a button to its offer, and factsOf supplies the reward, name
 * and price behind it.
 */
#include "core/effects/stored_counter.h"
#include "core/effects/ui_tweens.h"
#include "core/state/rewards.h"
#include "engine/prelude.h"
#include "theme/theme.h"
#include "word/boosters/booster_facts.h"
#include "word/boosters/buy_boosters_ui.h"
#include "word/boosters/word_buy_particle.h"
#include "word/screen/scene_parts.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using enum BoosterType;
using theme::Style;
using theme::Tone;

constexpr float kSide = 140;

// The cover starts hidden and has its own Blocker over the button. Shade and padlock share the
// vertical fill, so both can run down together. The shade's slices scale with the height: 140 /
// 120, about 1.17, for a button 140 high.
BoosterTimer& buildCover(Node& button) {
  Node& cover = button.addFill("Cool-down").hide();
  cover.add<Blocker>();
  auto& timer = cover.add<BoosterTimer>();
  timer.timer = 0.8f;
  timer.holderImage = cover.addFill("Shade").add<Image>("ui/button_grey");
  timer.holderImage->sliceScale = button.size.y / 120;
  timer.holderImage->color = theme::kPlum.withAlpha(0.72f);
  timer.iconImage = theme::icon(cover, "icons/lock", {0, 8}, 64);
  timer.holderImage->fill = timer.iconImage->fill = Image::Fill::Vertical;
  return timer;
}

Button& buildBooster(Node& parent, const WordScene& scene, BoosterType type, const std::string& name, float y,
                     void (BoosterManager::*buy)()) {
  Button& button = theme::iconButton(parent, name, rewardIcon(factsOf(type).reward), {-135, y}, Tone::Plum, kSide);
  Node& node = button.node().anchor(anchor::kRight);
  // The disabled tone equals the normal one, so locking the bar does not recolour its buttons.
  theme::setDisabledTone(button, Tone::Plum);
  addPressBounce(button).playAudio = false;

  // This must stay a reference: the lines below fill the manager's own record, and a copy would be
  // lost on return.
  HintData& data = scene.boosters.DataOf(type);
  data.boosterTimer = buildCover(node);
  const theme::Badge count = theme::badge(node, {62, -56});
  data.boosterCounterObject = count.root;
  data.boosterText = count.text;
  const ERewardType reward = factsOf(type).reward;
  // The label reads the balance itself and is tied to its key, so no second count has to be kept
  // in step. The lambda takes reward by value because it outlives this call.
  theme::follow(
      count.text, [reward] { return balanceOf(reward); }, balanceKey(reward));
  Button& plus = theme::bareButton(node, "More " + name, {66, 62}, {68, 68});
  theme::icon(theme::faceOf(plus), "icons/add", {}, 54);
  plus.onClick.add(scene.boosters, buy);
  data.plusObject = plus.node();
  // Wider than the button, so that the longest word for "free" stays readable on the narrowest screen.
  Node& tag = theme::picture(node, "Free", "ui/bar_green", {0, 76}, {168, 46}).node();
  theme::label(tag, "Text", "common/free", {0, 1}, {150, 40}, 30, Style::Display);
  data.freeTagObject = tag;

  // The plus is locked along with its button, so it cannot open an offer while a booster plays
  // out. Appending lets the three calls add up to six entries.
  scene.boosters.lockedButtons.insert(scene.boosters.lockedButtons.end(), {button, plus});
  return button;
}

Node& buildOffer(Node& parent, const WordScene& scene, BoosterType type, Node& barButton) {
  const BoosterFacts& facts = factsOf(type);
  const std::string picture = rewardIcon(facts.reward), name = facts.name;
  const theme::Dialog offer = theme::dialog(parent, "Offer " + name, "word/" + name, {860, 780});
  offer.root.hide();
  theme::rays(offer.panel, {0, 130}, 400, theme::kGold.withAlpha(0.6f));
  Node& tile = theme::picture(offer.panel, "Tile", "ui/button_plum", {0, 130}, {220, 230}).node();
  theme::icon(tile, picture, {0, 10}, 160);
  theme::badge(tile, {96, -92}, "+1", {84, 72});
  theme::label(offer.panel, "Message", "word/about_" + name, {0, -90}, {700, 130}, 42, Style::Body);

  auto& seller = offer.root.add<BuyBoostersUI>();
  seller.curBooster = type;
  // The icons hang beside the offers' common panel, not inside it, so that hiding the panel does
  // not hide an icon in flight.
  seller.particle = buildWordBuyParticle(*parent.parent(), picture, barButton);
  seller.particle->startPosition->position = {0, 106};
  seller.particle->counter = counterOf(*scene.boosters.DataOf(type).boosterText);
  theme::priceButton(offer.panel, "Buy " + barButton.name, "icons/gem", facts.price, {0, -255})
      .onClick.add(seller, &BuyBoostersUI::BuyBoost);
  offer.close->onClick.add(&scene.gui, [&gui = scene.gui] { gui.ShowHideBuyBooster(""); });
  pressOnBackKeyUnlessPrompting(*offer.close);
  return offer.root;
}

}  // namespace

void buildBoosterBar(Node& parent, const WordScene& scene) {
  BoosterManager& boosters = scene.boosters;
  // The centres 125, -85 and -295 lie 210 apart, which leaves gaps of 70 between buttons with a
  // side of 140.
  Button& shuffle = buildBooster(parent, scene, SHUFFLE, "Shuffle", 125, &BoosterManager::BuyShuffle);
  shuffle.onClick.add(&boosters, [&boosters] { boosters.OnEventBoosterShuffle(false); });
  Button& bulb = buildBooster(parent, scene, WORD_HINT_TILE, "Bulb", -85, &BoosterManager::BuyGlass);
  bulb.onClick.add(boosters, &BoosterManager::OnEventBoosterWordHintTile);
  Button& glass = buildBooster(parent, scene, SHOW_FULL_WORD, "Glass", -295, &BoosterManager::BuyMissile);
  glass.onClick.add(boosters, &BoosterManager::OnEventBoosterFullWordOnLayer);
  boosters.buttonShowFullWordOnLayer = glass;
  // Mind the names: glassButtonObject holds the bulb and missileButtonObject the glass, just as
  // BuyGlass serves the bulb and BuyMissile the glass. buildBuyBoosterPanel relies on the same
  // pairing.
  scene.gui.shuffleButtonObject = shuffle.node();
  scene.gui.glassButtonObject = bulb.node();
  scene.gui.missileButtonObject = glass.node();
}

void buildBuyBoosterPanel(Node& parent, const WordScene& scene) {
  WordGui& gui = scene.gui;
  Node& panel = parent.addFill("Buy Booster").hide();
  gui.buyBoosterPanel = panel;
  gui.buyShufflePanel = buildOffer(panel, scene, SHUFFLE, *gui.shuffleButtonObject);
  gui.buyBulbPanel = buildOffer(panel, scene, WORD_HINT_TILE, *gui.glassButtonObject);
  gui.buyGlassPanel = buildOffer(panel, scene, SHOW_FULL_WORD, *gui.missileButtonObject);
  buildGemsReadOut(panel, gui);
}

}  // namespace tessara
