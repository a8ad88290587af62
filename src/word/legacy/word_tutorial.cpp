/*
 * Shows and hides the older tutorial panels and decides which booster buttons are visible. Closing
 * a booster panel stores its seen flag, and UpdateBoosterButtons reads those flags together with
 * the level number.
 */
#include "word/legacy/word_tutorial.h"

#include "core/audio/audio_manager.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"

namespace tessara {

void WordTutorial::Init() {
  Tutorial1();
  glassCounterTutorial->setNumber(GameConstants::glass);
  bulbCounterTutorial->setNumber(GameConstants::bulb);
  shuffleCounterTutorial->setNumber(GameConstants::shuffle);
}

void WordTutorial::Tutorial1() {
  if (GameConstants::IsNormalLevel() && GameConstants::Level == 1) restart(firstLevel, FirstLevel());
}

Routine WordTutorial::FirstLevel() {
  constexpr double kWaits[] = {1, 0.5, 1.5};
  if (counter >= 0 && counter < countOf(kWaits)) co_await seconds(kWaits[counter]);
}

// The panels sit inside tutorialMainPanel, so both must be active for one to be seen.
void WordTutorial::Show(Node& panel) {
  tutorialMainPanel->setActive(true);
  panel.setActive(true);
}

void WordTutorial::Hide(Node& panel, const StoredFlag* seen) {
  AudioManager::PlayOneShot(Sound::BUTTON);
  tutorialMainPanel->setActive(false);
  panel.setActive(false);
  // The flag is stored before the buttons are refreshed, because UpdateBoosterButtons reads it to
  // reveal the booster just explained. The extra-word panel passes no flag; ShowExtraWordTutorial
  // has already set its own.
  if (seen) *seen = true;
  UpdateBoosterButtons();
}

void WordTutorial::showTutorial2() {
  tutorial1->setActive(false);
  Show(*tutorial2);
  GameConstants::TutorialStepWordGame = 1;
}

void WordTutorial::ShowTutorial3() {
  for (const auto& part : {tutorialMainPanel, tutorial2, tutorialOverlay}) part->setActive(false);
  GameConstants::TutorialStepWordGame = 2;
}

void WordTutorial::ShowExtraWordTutorial() {
  after(1, [this] {
    Show(*extrawWordtutorial);
    GameConstants::ExtraWordTutorial = true;
  });
}

void WordTutorial::HideShuffleTutorial() { Hide(*shuffleTutorial, &GameConstants::ShuffleTutorial); }
void WordTutorial::HideBulbTutorial() { Hide(*bulbTutorial, &GameConstants::BulbTutorial); }
void WordTutorial::HideGlassTutorial() { Hide(*glassTutorial, &GameConstants::GlassTutorial); }

// A booster appears once its lesson was closed or the normal level is past its limit. With the
// shuffle lesson unseen, level 3 hides the shuffle button and level 4 shows it.
void WordTutorial::UpdateBoosterButtons() {
  const auto past = [](int level) { return GameConstants::IsNormalLevel() && GameConstants::Level > level; };
  shuffleBoosterButton->setActive(GameConstants::ShuffleTutorial || past(3));
  bulbBoosterButton->setActive(GameConstants::BulbTutorial || past(6));
  glassBoosterButton->setActive(GameConstants::GlassTutorial || past(9));
  extraWordsButton->setActive(GameConstants::ExtraWordTutorial);
}

}  // namespace tessara
