/*
 * Shows the tutorial prompts of the word game and records which ones are done. HasTutorial opens a
 * prompt if its level and stored flags allow it, and TutorialGotIt closes it, sets the flag and
 * logs the lesson. TutorialPanelActive lets one prompt be open at a time. SetUpTutorials has to
 * come before the prompts, as it swaps in the _v_2_7_1 ones and decides which booster buttons are
 * visible.
 */
#include "word/screen/word_gui.h"

#include "analytics/analytics_handler.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"

namespace tessara {
namespace {

// The strings are the keys the flags are stored under, so changing one would make a finished
// tutorial count as new.
constexpr StoredFlag TutorialLevel1_1_0_Complete{"TutorialLevel1_1_0_Complete"};
constexpr StoredFlag TutorialLevel1_1_1_Complete{"TutorialLevel1_1_1_Complete"};
constexpr StoredFlag TutorialLevel1Complete{"TutorialLevel1Complete"};
constexpr StoredFlag TutorialMagicShuffle{"TutorialMagicShuffle"};
constexpr StoredFlag TutorialMagicGlass{"TutorialMagicGlass"};
constexpr StoredFlag TutorialMagicMissile{"TutorialMagicMissile"};
constexpr StoredFlag TutorialExtraWord{"TutorialExtraWord"};

// The boosters must follow each other in the order of kBoosterPrompts, because index - kShuffle
// picks the row: kBulb is 4 and gives row 1, the MagicGlass entry, and kGlass is 5 and gives row
// 2, the MagicMissile entry.
enum Prompt { kFirstWord = 1, kSecondWord, kShuffle, kBulb, kGlass, kExtraWord };

// A tutorial event, and the onboarding step that goes with it (0: none).
struct Lesson {
  const char *id, *name, *rank;
  int step = 0;

  void log() const {
    analytics().LogFirebaseEvent_TutorialEvent(id, name, rank);
    // Step 0 means the lesson has no onboarding step, and just the tutorial event is logged.
    if (step) analytics().LogFirebaseSubEvent_TutorialSubEvent(step);
  }
};

// The prompt that introduces one booster.
struct BoosterPrompt {
  const StoredFlag& done;
  int level, newInstallLevel;
  // Pointers to members are resolved when a prompt is opened, so the table picks up the nodes that
  // SetUpTutorials has swapped in.
  Ref<Node> WordGui::*prompt;
  Ref<Node> WordGui::*button;
  Lesson lesson;

  // A new install meets the booster on its own level, where it is free; on the older level it costs one there.
  bool belongsTo(int current) const { return current == (analytics()._version_2_7_1 ? newInstallLevel : level); }
};

// clang-format off
const BoosterPrompt kBoosterPrompts[] = {  // from kShuffle on
    {TutorialMagicShuffle, 3, 3, &WordGui::tutorial_MagicShuffle, &WordGui::shuffleButtonObject,
     {"19_10023", "shuffle_1", "5"}},
    {TutorialMagicGlass, 6, 2, &WordGui::tutorial_MagicGlass, &WordGui::glassButtonObject,
     {"19_10022", "bulb_1", "4", 40}},
    {TutorialMagicMissile, 9, 2, &WordGui::tutorial_MagicMissile, &WordGui::missileButtonObject,
     {"19_10024", "rocket_1", "6", 39}}};
// clang-format on

void completeSecondWord() {
  if (!TutorialLevel1_1_0_Complete) return;
  // Tested before the flags are set: the first confirmation completes the level's tutorial and
  // logs step 36, a further one finds the flag set and logs step 37.
  if (TutorialLevel1_1_1_Complete) return Lesson{"19_10014", "game_intro_14", "1", 37}.log();
  TutorialLevel1Complete = true;
  TutorialLevel1_1_1_Complete = true;
  Lesson{"19_10013", "game_intro_13", "1", 36}.log();
}

}  // namespace

void WordGui::RestartFirstLevelTutorial() {
  // The flags go together, since HasTutorial refuses the first prompt while any of them is set.
  for (const auto* flag : {&TutorialLevel1Complete, &TutorialLevel1_1_0_Complete, &TutorialLevel1_1_1_Complete})
    *flag = false;
}

void WordGui::SetUpTutorials() {
  const bool newInstall = analytics()._version_2_7_1;
  if (newInstall) {
    tutorial_MagicShuffle = tutorial_MagicShuffle_v_2_7_1;
    tutorial_MagicGlass = tutorial_MagicGlass_v_2_7_1;
    tutorial_MagicMissile = tutorial_MagicMissile_v_2_7_1;
    // Marks the shuffle prompt as done, so HasTutorial won't open it for a new install.
    TutorialMagicShuffle = true;
  }
  extraWordsButton->setActive(TutorialExtraWord);
  // A found word closes a prompt without completing it, so passing the prompt's level earns the button too.
  for (const BoosterPrompt& each : kBoosterPrompts)
    (this->*each.button)->setActive(newInstall || each.done || GameConstants::NormalLevel > each.level);
}

void WordGui::HasTutorial(int index) {
  if (TutorialPanelActive || gameOver) return;
  Ref<Node> prompt;
  if (index == kFirstWord || index == kSecondWord) {
    if (currentLevel != 1 || TutorialLevel1Complete || TutorialLevel1_1_1_Complete) return;
    // The first prompt needs this flag down and the second needs it up, which keeps the two in
    // order.
    if (TutorialLevel1_1_0_Complete != (index == kSecondWord)) return;
    tutorialOverlay->setActive(true);
    prompt = index == kFirstWord ? tutorial_Level_1_1 : tutorial_Level_1_2;
  } else if (index == kExtraWord) {
    if (TutorialExtraWord) return;
    // Set on showing, so closing the prompt by other means doesn't bring it back. A booster is
    // marked done only in TutorialGotIt.
    TutorialExtraWord = true;
    prompt = tutorial_ExtraWord;
  } else {
    const BoosterPrompt& booster = at(kBoosterPrompts, index - kShuffle);
    if (booster.done || !booster.belongsTo(currentLevel)) return;
    if (index == kBulb) UpdateHints();
    prompt = this->*booster.prompt;
  }
  prompt->setActive(true);
  TutorialPanelActive = true;
}

void WordGui::TutorialGotIt(int index) {
  // Runs before any test, so the prompt closes even if nothing is recorded below.
  DeactiveTutorial();
  if (index == kFirstWord) {
    if (currentLevel != 1 || TutorialLevel1_1_0_Complete) return;
    TutorialLevel1_1_0_Complete = true;
    Lesson{"19_10012", "game_intro_12", "1", 35}.log();
  } else if (index == kSecondWord) {
    if (currentLevel == 1) completeSecondWord();
  } else if (index == kExtraWord) {
    TutorialExtraWord = true;
    Lesson{"19_10021", "extra_word_1", "3"}.log();
  } else if (const BoosterPrompt& booster = at(kBoosterPrompts, index - kShuffle); booster.belongsTo(currentLevel)) {
    // Accepting the prompt is what reveals the button when SetUpTutorials has kept it hidden.
    booster.done = true;
    (this->*booster.button)->setActive(true);
    booster.lesson.log();
  }
}

// Closes the prompts without setting a flag, so an unconfirmed booster prompt can open again on
// its level.
void WordGui::DeactiveTutorial() {
  TutorialPanelActive = false;
  for (const auto& part : {tutorialOverlay, tutorial_Level_1_1, tutorial_Level_1_2, tutorial_MagicShuffle,
                           tutorial_MagicGlass, tutorial_MagicMissile, tutorial_ExtraWord})
    part->setActive(false);
}

void WordGui::OnExitToRoomTutorial() {
  // triggerOnce is shared with OnNextLevelTutorial, so whichever way out is logged first silences
  // the other.
  if (triggerOnce || GameConstants::OriginalLevel != 1) return;
  triggerOnce = true;
  Lesson{"19_10015", "game_intro_15", "1"}.log();
}

void WordGui::OnNextLevelTutorial() {
  const int level = GameConstants::OriginalLevel;
  if (triggerOnce || (level != 1 && level != 2)) return;
  triggerOnce = true;
  // Leaving level 1 logs step 38 and leaving level 2 logs step 41; other levels have returned
  // above.
  analytics().LogFirebaseSubEvent_TutorialSubEvent(level == 1 ? 38 : 41);
}

}  // namespace tessara
