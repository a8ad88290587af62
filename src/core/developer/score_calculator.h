#pragma once

#include <vector>

#include "engine/fwd.h"

namespace tessara {

// A designer's tool that draws a target score for each level.
class ScoreCalculator : public Component {
 public:
  bool eventCalculator = false;
  Ref<Text> levelNumber, grandTotalText;
  Ref<Node> scoreContainer;
  Builder scoreLabel;  // holds a Text

  // A level's score is one of the 70 numbers from this one up.
  static int LowestScore(int level);

  void NextLevel() { Step(1); }
  void PrevLevel() { Step(-1); }
  void NextNextLevel() { Step(10); }
  void PrevPrevLevel() { Step(-10); }
  void GenerateAndUpdateScore();
  void AutoGenerate();
  void ExitCalc();

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void Step(int levels);

  int levelCounter = 1;
  std::vector<int> scores;
  std::vector<Ref<Text>> scoreTexts;
};

void buildScoreCalculatorScene(Node& root);

}  // namespace tessara
