/*
 * Builds the word screen's tutorial prompts as hidden full-size nodes and stores each in WordGui,
 * which decides when to show it. The first two trace a word on the board with a moving hand; the
 * others explain a booster or the extra words and report to TutorialGotIt with their number. The
 * try prompts copy the place of the real booster buttons, so those must exist before buildPrompts
 * runs.
 */
#include "engine/prelude.h"
#include "theme/theme.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/board/word_hexa_obj.h"
#include "word/game/game_manager_word.h"
#include "word/game/puzzle_scene.h"
#include "word/screen/scene_parts.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

// Draws its node along a word's cells again and again, and keeps out of the way of a real finger.
class TracingHand : public Component {
 public:
  explicit TracingHand(std::string word) : word_(std::move(word)) {}

 private:
  // Each showing begins a new trace from an invisible hand, since Trace fades it in itself.
  void onEnable() override {
    node().alpha = 0;
    start(Trace());
  }
  // Only the picture is switched off while a finger is down. The hand's own node stays active, so
  // this component goes on running and can bring the picture back.
  void onFrame() override { node().child(0).setActive(!input().held()); }

  // Empty while there is no layer yet or the layer lacks the word; Trace takes that as a reason to
  // wait.
  Cells cells() const {
    const auto layer = GameManagerWord::Instance()->board->currentWordHexaLayer;
    if (!layer || !layer->GetWordHexasLayer().contains(word_)) return {};
    return layer->GetWordHexasLayer().at(word_);
  }

  Routine Trace() {
    for (;;) {
      // The wait comes before the lookup, so a round that finds no cells still pauses instead of
      // spinning without end.
      co_await seconds(0.5);
      const Cells path = cells();
      if (path.empty()) continue;
      node().setWorldPosition(path.front()->node().worldPosition());
      co_await tween::fade(node(), 1, 0.25f);
      // The path is held across several waits, so each cell is tested just before the hand moves
      // to it. The first move leads to the cell the hand already stands on, which gives a pause of
      // 0.4 seconds.
      for (const auto& cell : path)
        if (cell) co_await tween::moveWorld(node(), cell->node().worldPosition(), 0.4f).ease(Ease::InOutSine);
      co_await tween::fade(node(), 0, 0.3f).delay(0.2f);
    }
  }

  std::string word_;
};

// The word must match a key of the board's layer exactly; otherwise the bubble shows but the hand
// stays invisible.
Node& buildTracePrompt(Node& parent, const std::string& word, const char* term) {
  Node& prompt = parent.addFill("Trace " + word).hide();
  const theme::Bubble bubble = theme::speechBubble(prompt, "Bubble", term, {kAnswersCentre.x, -300}, {620, 170}, 38);
  bubble.tail.anchor(anchor::kRight).at({16, -3}).size = {48, 72};  // drawn pointing right, its lip under it
  bubble.tail.require<Image>().picture = "ui/bubble_tail_side";
  theme::popWhenShown(bubble.root);
  Node& hand = prompt.addChild("Hand");
  // The pivot lies just above the picture's top edge, a third of the way across. That point
  // follows the cells, and the hand hangs below them.
  theme::picture(hand, "Picture", "ui/hand").node().pivot = {0.35, 1.05};
  hand.add<TracingHand>(word);
  return prompt;
}

void addGotIt(Node& bubble, WordGui& gui, int index, Vec2 place) {
  theme::popWhenShown(bubble);
  theme::button(bubble, "Got It", "word/gotIt", place, theme::Tone::Green, {230, 96}).onClick.add(&gui, [&gui, index] {
    gui.TutorialGotIt(index);
  });
}

// In the band above the board, where it hides no cell.
Node& buildBoosterPrompt(Node& parent, WordGui& gui, int index, const std::string& booster) {
  Node& prompt = parent.addFill("Prompt " + booster).hide();
  const theme::Bubble bubble =
      theme::speechBubble(prompt, "Bubble", "word/prompt_" + booster, {235, 345}, {1000, 150}, 36);
  bubble.tail.hide();
  // The narrowed text fits between its neighbours: the icon ends at -365, the text runs from -335
  // to 215, and the button begins at 240.
  bubble.text.node().at({-60, 6}).size.x = 550;
  theme::icon(bubble.root, "icons/" + booster, {-415, 6}, 100);
  addGotIt(bubble.root, gui, index, {355, 4});
  return prompt;
}

Node& buildExtraWordPrompt(Node& parent, WordGui& gui) {
  Node& prompt = parent.addFill("Prompt Extra Word").hide();
  const theme::Bubble bubble =
      theme::speechBubble(prompt, "Bubble", "word/promptExtraWord", {360, 290}, {660, 210}, 34);
  bubble.root.anchor(anchor::kBottomLeft);
  // Moves the tail over the jar: the bubble's centre is at x = 360, and 360 - 110 = 250, where the
  // jar's button stands.
  bubble.tail.position.x = -110;
  bubble.text.node().at({-125, 6}).size.x = 350;
  addGotIt(bubble.root, gui, 6, {190, 4});
  return prompt;
}

// A new install sees the booster's button already, so its prompt points there, and a tap there completes it too.
Node& buildTryPrompt(Node& parent, WordGui& gui, int index, const std::string& booster, Node& boosterButton) {
  Node& prompt = buildBoosterPrompt(parent, gui, index, booster);
  // Place, size and anchor are copied once, here, so the booster button must already be where it
  // will stay.
  Button& over = theme::bareButton(prompt, "Try " + boosterButton.name, boosterButton.position, boosterButton.size);
  over.node().anchor(boosterButton.anchorMin);
  theme::pointingHand(over.node(), {-10, -20});
  over.onClick.add(&gui, [&gui, index, &real = boosterButton.require<Button>()] {
    // The click is passed on by hand below, so this test is what makes a tap on a locked booster
    // do nothing and leave the prompt up.
    if (!real.interactable()) return;
    gui.TutorialGotIt(index);
    real.onClick();
  });
  return prompt;
}

}  // namespace

void buildPrompts(Node& parent, const WordScene& scene) {
  WordGui& gui = scene.gui;
  gui.tutorial_Level_1_1 = buildTracePrompt(parent, "DOG", "word/promptFirstWord");
  gui.tutorial_Level_1_2 = buildTracePrompt(parent, "BIRD", "word/promptSecondWord");
  gui.tutorial_MagicShuffle = buildBoosterPrompt(parent, gui, 3, "shuffle");
  gui.tutorial_MagicGlass = buildBoosterPrompt(parent, gui, 4, "bulb");
  gui.tutorial_MagicMissile = buildBoosterPrompt(parent, gui, 5, "glass");
  // These carry the same numbers as the plain prompts above, so either variant completes the same
  // tutorial step.
  gui.tutorial_MagicShuffle_v_2_7_1 = buildTryPrompt(parent, gui, 3, "shuffle", *gui.shuffleButtonObject);
  gui.tutorial_MagicGlass_v_2_7_1 = buildTryPrompt(parent, gui, 4, "bulb", *gui.glassButtonObject);
  gui.tutorial_MagicMissile_v_2_7_1 = buildTryPrompt(parent, gui, 5, "glass", *gui.missileButtonObject);
  gui.tutorial_ExtraWord = buildExtraWordPrompt(parent, gui);
}

}  // namespace tessara
