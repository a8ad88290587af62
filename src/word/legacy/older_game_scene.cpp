/*
 * Builds the word screen and hangs a tray on its top bar whose buttons drive the older tutorial
 * panels, bomb boosters and extra-word slot. The build functions only create nodes and connect
 * callbacks; afterwards the taps and FirstExtraWord's check on each frame do the work. The screen
 * has to be built first, because the tutorial copies its button references from the WordGui and
 * the tray needs that screen's top bar.
 */
#include "word/legacy/older_game_scene.h"

#include "core/effects/flying_icons.h"
#include "core/effects/ui_tweens.h"
#include "core/framework/popup.h"
#include "engine/prelude.h"
#include "theme/theme.h"
#include "word/legacy/older_widgets.h"
#include "word/legacy/word_tutorial.h"
#include "word/screen/game_scene.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

using theme::Tone;
using Step = void (WordTutorial::*)();

// The OK button runs `close` on the tutorial. A caller that passes `count` gets the text of an
// added badge, which WordTutorial::Init fills later. tutorialMainPanel is dereferenced here, so it
// must be set before the first lesson is built.
Node& buildLesson(WordTutorial& tutorial, const char* term, const char* picture, Step close,
                  Ref<Text>* count = nullptr) {
  const theme::Notice lesson = theme::notice(*tutorial.tutorialMainPanel, "Lesson", "word/howToPlay", term, picture);
  lesson.ok.onClick.add(tutorial, close);
  if (count) *count = theme::badge(lesson.panel, {90, 100}).text;
  return lesson.root;
}

// Supplies the references that WordTutorial's methods dereference without a check, so a new panel
// or button in that class needs its line here. Booster names differ between the two sides:
// gui.glassButtonObject becomes the bulb button and gui.missileButtonObject the glass button.
WordTutorial& buildTutorial(Node& parent, const WordGui& gui) {
  auto& t = parent.add<WordTutorial>();
  t.shuffleBoosterButton = gui.shuffleButtonObject;
  t.bulbBoosterButton = gui.glassButtonObject;
  t.glassBoosterButton = gui.missileButtonObject;
  t.extraWordsButton = gui.extraWordsButton;
  t.tutorialOverlay = theme::dimmer(parent, 0.3f).hide();
  t.tutorialMainPanel = parent.addFill("Lessons").hide();
  t.tutorial1 = buildLesson(t, "word/promptFirstWord", "icons/tiles", &WordTutorial::showTutorial2);
  t.tutorial2 = buildLesson(t, "word/promptSecondWord", "icons/tiles", &WordTutorial::ShowTutorial3);
  t.shuffleTutorial = buildLesson(t, "word/about_shuffle", "icons/shuffle", &WordTutorial::HideShuffleTutorial,
                                  &t.shuffleCounterTutorial);
  t.bulbTutorial =
      buildLesson(t, "word/about_bulb", "icons/bulb", &WordTutorial::HideBulbTutorial, &t.bulbCounterTutorial);
  t.glassTutorial =
      buildLesson(t, "word/about_glass", "icons/glass", &WordTutorial::HideGlassTutorial, &t.glassCounterTutorial);
  t.extrawWordtutorial = buildLesson(t, "word/promptExtraWord", "icons/jar", &WordTutorial::HideExtraWordTutorial);
  return t;
}

void buildLessonButtons(Node& row, WordTutorial& tutorial) {
  const auto add = [&](const char* name, const char* picture, Step show) {
    Button& button = theme::iconButton(row, name, picture, {}, Tone::Blue, 84);
    // Init is added before the show step so that the badges carry the current booster counts when
    // a panel appears. On normal level 1 it also restarts the firstLevel routine.
    button.onClick.add(tutorial, &WordTutorial::Init);
    button.onClick.add(tutorial, show);
  };
  add("First Lesson", "icons/tiles", &WordTutorial::ShowTutorial1);
  add("Shuffle Lesson", "icons/shuffle", &WordTutorial::ShowShuffleTutorial);
  add("Bulb Lesson", "icons/bulb", &WordTutorial::ShowBulbTutorial);
  add("Glass Lesson", "icons/glass", &WordTutorial::ShowGlassTutorial);
  add("Extra Word Lesson", "icons/jar", &WordTutorial::ShowExtraWordTutorial);
}

// `flag` points to one of BombBoost's three bools, and setting it ties the button to its kind of
// bomb. tick, plus and boostCount have to be filled in here, since BombBoost::onFirstFrame uses
// them.
void buildBomb(Node& row, int number, bool BombBoost::*flag) {
  Button& button = theme::iconButton(row, fmt::format("Bomb {}", number), "icons/star", {}, Tone::Plum, 84);
  Node& face = theme::faceOf(button);
  auto& bomb = button.node().add<BombBoost>();
  bomb.*flag = true;
  bomb.myImage = face.require<Image>();
  bomb.selected = "ui/button_gold";
  bomb.unselected = "ui/button_plum";
  auto& overlay = face.add<BoosterOverlay>();
  overlay.myImage = theme::picture(face, "Cover", "ui/circle", {0, 5}, {70, 70});
  overlay.myImage->color = theme::kNight.withAlpha(0.6f);
  overlay.myImage->fill = Image::Fill::Radial;
  overlay.myImage->fillAmount = 0;
  bomb.boostCount = theme::badge(face, {32, -30}, "", {40, 40}).text;
  bomb.tick = theme::icon(face, "icons/tick", {-30, 34}, 40).node();
  bomb.plus = theme::icon(face, "icons/add", {32, 34}, 36).node();
  button.onClick.add(bomb, &BombBoost::SelectBoost);
  // The cover runs on each tap, even when SelectBoost changes nothing because the stored count is
  // zero.
  button.onClick.add(&overlay, [&overlay] { overlay.StartLoading(0.5f); });
}

// Shows the level's first extra word, once there is one, and sends its first letter to the jar.
class FirstExtraWord : public Component {
  // The slot's own text records whether the word was shown: once UpdateWord has filled it, later
  // frames stop at the return, so the letter is made only once. For "stone" the slot shows the
  // whole word and the letter "s".
  void onFrame() override {
    const auto& words = WordGui::instance->extraWords;
    node().require<Button>().setInteractable(!words.empty());
    auto& slot = node().require<WordContainerFound>();
    if (words.empty() || !slot.txt->text().empty()) return;
    slot.UpdateWord(words.front(), true);
    Node& letter = theme::icon(node(), "word/hex", {}, 110).node();
    theme::label(letter, "Letter", theme::literal(words.front().substr(0, 1)), {0, 4}, {70, 70}, 52);
    letter.add<MoveTo>();
  }
};

// The button, the slot and FirstExtraWord must share one node, because FirstExtraWord looks the
// other two up on its own node.
void buildWordSlot(Node& row) {
  Node& well = theme::shade(row, "Word Slot", {}, {200, 84});
  Node& node = theme::card(well, "First Extra Word", {}, well.size);
  Button& button = node.add<Button>();
  addPressBounce(button);
  button.onClick.add(node.add<ValidWordButton>(), &ValidWordButton::OpenDictionary);
  auto& slot = node.add<WordContainerFound>();
  slot.txt = theme::label(node, "Word", "", {0, 3}, {170, 56}, 36);
  slot.UpdateWord("", false);
  node.add<FirstExtraWord>();
}

}  // namespace

void buildOlderGameScene(Node& root) {
  const WordGui& gui = buildWordScreen(root, true);
  Node& tray = theme::row(*gui.topBarContainer, "Older Widgets", {300, 370}, 14);
  buildLessonButtons(tray, buildTutorial(root.addFill("Word Tutorial"), gui));
  theme::iconButton(tray, "Daily Gift", "icons/gift", {}, Tone::Blue, 84).onClick.add(&tray, [] {
    PopupManager::instance->Show("dailyGift");
  });
  buildBomb(tray, 1, &BombBoost::isBombBoost1);
  buildBomb(tray, 2, &BombBoost::isBombBoost2);
  buildBomb(tray, 3, &BombBoost::isBombBoost3);
  buildWordSlot(tray);
}

}  // namespace tessara
