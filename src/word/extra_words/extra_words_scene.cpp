/*
 * Builds the nodes of the extra-word feature and wires them to their components: the flight of a
 * found word towards its button, the list popup, and the gift dialog inside that popup.
 * buildExtraWords is the entry point. It fills the popup's fields step by step, and the later
 * builders read what the earlier ones stored, so the order of the calls matters. The word screen
 * receives references to the popup and the flight.
 */
#include "core/effects/flying_icons.h"
#include "core/effects/stored_counter.h"
#include "core/effects/ui_tweens.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "theme/theme.h"
#include "word/extra_words/extra_word_particle.h"
#include "word/extra_words/extra_word_reward_ui.h"
#include "word/extra_words/extra_words_popup_new.h"
#include "word/game/puzzle_scene.h"
#include "word/screen/scene_parts.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using theme::Style;
using theme::Tone;

// Makes the plates that carry found words to the extra words button. They are built once and kept
// hidden, so that several words can be in the air without creating nodes during play. The button
// must already be set in gui, since the flight's end and each plate's target are taken from it.
void buildFlight(Node& parent, WordGui& gui) {
  constexpr int kPoolSize = 4;
  Node& root = parent.addFill("Extra Word Flight");
  auto& flight = root.add<ExtraWordParticle>();
  flight.startPosition = root.addChild("startPosition", kWordStripCentre);
  flight.endPosiiton = gui.extraWordsButton;
  for (int i = 0; i < kPoolSize; ++i) {
    Node& plate = theme::picture(root, "Word", "ui/button_blue", {}, {340, 92}).node().hide();
    // The label and the plate are appended in the same pass, so an index means the same plate in
    // both vectors.
    flight.particlesText.emplace_back(theme::label(plate, "Text", "", {0, 6}, {300, 66}, 50, Style::Display));
    auto& icon = plate.add<ParticleTweenPosition>();
    icon.targetButton = gui.extraWordsButton->get<UITweenScaleOut>();
    flight.particles.emplace_back(icon);
  }
  gui.extraWordParticleFly = flight;
}

// Runs once for each word added, through the popup's wordButton. The label starts as a
// placeholder, and AddExtraWord sets the word right after the node is made.
void buildWordButton(Node& node) {
  node.size = {256, 104};
  Button& button = theme::button(node, node.name, "", {}, Tone::Blue, node.size);
  auto& entry = node.add<ExtraWordButton>();
  entry.wordString = theme::labelOf(button);
  button.onClick.add(entry, &ExtraWordButton::Click);
}

void buildWordList(Node& panel, ExtraWordsPopupNew& popup) {
  Node& well = theme::inset(panel, "Well", {0, 90}, {1000, 300});
  popup.listContainer = theme::scrollList(well, "Words", {}, {970, 280}, theme::Direction::Across, 24).content;
  // A grid, because ScrollToNewestWord sets the number of columns to keep the words in two rows.
  popup.listContainer->require<Layout>().kind = Layout::Kind::Grid;
  popup.wordButton = buildWordButton;
  // Placed in the well and not in the scrolled content, where it would count as a word in
  // childCount and shift the sibling indices that Click hands to the dictionary.
  popup.noExtraWordText = theme::label(well, "Empty", "word/noExtraWords", {}, {820, 180}, 42, Style::Body).node();
}

// Splits the gift into a box, with its base and lid, and a prize. The prize is a sibling of the
// box, so moving or scaling the box leaves the icon and amount where they are.
void buildGiftBox(Node& panel, ExtraWordRewardUI& reward) {
  Node& place = panel.addChild("Gift Place", {0, -40});
  reward.giftFinalPositionRectElement = place;
  Node& box = place.addChild("Box");
  reward.giftObjectRectElement = box;
  reward.bGift = theme::picture(box, "Base", "extra_words/gift_base").node();
  reward.tGift = theme::picture(box, "Lid", "extra_words/gift_lid").node();
  reward.giftBoxAnimator = box.add<Animator>();
  reward.giftBoxAnimator->defaultState = "open";
  // The clip holds the lid by reference. Lid and animator both live under the box, so they share
  // its lifetime. The lid slides and turns at the same time, as the rotation is joined and not
  // appended.
  reward.giftBoxAnimator->define("open", [&lid = *reward.tGift](Tween clip) {
    clip.append(tween::move(lid, {-235, -20}, 0.45f).ease(Ease::OutBack)).join(tween::rotate(lid, 62, 0.45f));
  });

  Node& prize = place.addChild("Prize");
  reward.giftContainer = prize;
  theme::rays(prize, {0, 160}, 380, theme::kGold.withAlpha(0.6f));
  reward.rewardIcon = theme::icon(prize, "icons/gem", {0, 160}, 190);
  reward.rewardCount = theme::label(prize, "Amount", "", {205, 130}, {210, 100}, 84, Style::Display);
  reward.confettiBlast = theme::sparkleBurst(place, {0, 100}, 320).node();
}

// Needs the popup's mainPanel and closeButtonObject, which are copied here. The dialog has no
// close button of its own, so its two choices are the ways out that it offers.
void buildGift(Node& parent, ExtraWordsPopupNew& popup) {
  const theme::Dialog gift = theme::dialog(parent, "Gift", "word/giftTitle", {1140, 800}, theme::Closable::No);
  auto& reward = gift.root.hide().add<ExtraWordRewardUI>();
  reward.mainPanel = popup.mainPanel;
  reward.closeButtonObject = popup.closeButtonObject;
  buildGiftBox(gift.panel, reward);
  Node& choices = theme::row(gift.panel, "Choices", {0, -275}, 40);
  reward.claimButton = theme::button(choices, "Claim", "common/claim", {});
  reward.claimButton->onClick.add(reward, &ExtraWordRewardUI::ClaimReward);
  reward.doubleRewardButton = theme::videoButton(choices, "Double", "word/double", {});
  reward.doubleRewardButton->onClick.add(reward, &ExtraWordRewardUI::DoubleReward);
  popup.rewardsPopup = reward;
}

}  // namespace

void buildExtraWords(Node& parent, const WordScene& scene) {
  WordGui& gui = scene.gui;
  buildFlight(parent, gui);

  // Hidden before the component is added, since onEnable uses fields that are filled in further
  // down.
  Node& root = parent.addFill("Extra Words Popup").hide();
  auto& popup = root.add<ExtraWordsPopupNew>();
  gui.extraWordsPopup = root;
  gui.extraWordsPopupNew = popup;
  const theme::Dialog list = theme::dialog(root, "List", "word/extraWords", {1140, 800});
  popup.mainPanel = list.root;
  popup.closeButtonObject = list.close->node();
  list.close->onClick.add(&gui, [&gui] { gui.ShowHideExtraWordsCollected(false); });
  pressOnBackKeyUnlessPrompting(*list.close);
  theme::label(list.panel, "Hint", "word/extraWordsHint", {0, 278}, {940, 56}, 36, Style::Body);
  buildWordList(list.panel, popup);

  theme::label(list.panel, "Goal", "word/extraWordsGoal", {0, -135}, {940, 60}, 42);
  theme::icon(list.panel, "icons/jar", {-420, -255}, 140);
  const theme::ProgressBar bar = theme::progressBar(list.panel, "Gift Progress", {0, -260}, {660, 70});
  // UpdateProgress passes a plain word count to the slider, so its range has to end at the words
  // needed for a gift.
  bar.slider.maxValue = kExtraWordsPerGift;
  popup.progressSlider = bar.slider;
  popup.progressText = bar.text;
  popup.gift = theme::bareButton(list.panel, "Open Gift", {420, -250}, {150, 150});
  theme::icon(theme::faceOf(*popup.gift), "icons/gift", {}, 150);
  // Built under root, beside the list's dialog and not inside it, so the gift can stay visible
  // while mainPanel is hidden.
  buildGift(root, popup);
  // Connected only now, because buildGift is what sets rewardsPopup.
  popup.gift->onClick.add(*popup.rewardsPopup, &ExtraWordRewardUI::ShowRandomReward);

  popup.gemsText = buildPlainBalance(root, "icons/gem", kGemsPlace);
  followStored(*popup.gemsText, GameConstants::Gems);
}

}  // namespace tessara
