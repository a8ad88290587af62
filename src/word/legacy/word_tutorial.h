#pragma once

#include "core/state/stored.h"
#include "engine/fwd.h"

namespace tessara {

// The older tutorial panels of the word screen: the first level's steps, one for each booster and one for extra words.
class WordTutorial : public Component {
 public:
  static inline Ref<WordTutorial> instance;

  Ref<Node> tutorialOverlay, bulbBoosterButton, glassBoosterButton, shuffleBoosterButton, extraWordsButton;
  Ref<Node> tutorialMainPanel, tutorial1, tutorial2, shuffleTutorial, bulbTutorial, glassTutorial, extrawWordtutorial;
  Ref<Text> glassCounterTutorial, bulbCounterTutorial, shuffleCounterTutorial;
  int counter = 0;  // the first level's step

  void Init();
  void Tutorial1();
  void ShowHideTutorialOverlay(bool show) { tutorialOverlay->setActive(show); }
  void ShowTutorial1() { Show(*tutorial1); }
  void showTutorial2();
  void ShowTutorial3();
  void ShowShuffleTutorial() { Show(*shuffleTutorial); }
  void ShowBulbTutorial() { Show(*bulbTutorial); }
  void ShowGlassTutorial() { Show(*glassTutorial); }
  void ShowExtraWordTutorial();
  void HideShuffleTutorial();
  void HideBulbTutorial();
  void HideGlassTutorial();
  void HideExtraWordTutorial() { Hide(*extrawWordtutorial); }
  void UpdateBoosterButtons();

 private:
  void onCreate() override { instance = this; }
  Routine FirstLevel();
  void Show(Node& panel);
  void Hide(Node& panel, const StoredFlag* seen = nullptr);

  RoutineHandle firstLevel;
};

}  // namespace tessara
