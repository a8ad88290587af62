/*
 * Draws a random target score for a chosen level, or for all of them, and keeps a list and a grand
 * total up to date. The first frame sizes scores and makes one text row per level, so scores and
 * scoreTexts run in step. Levels count from 1 and both vectors from 0, hence the "- 1" at each
 * access. Step keeps levelCounter within the list.
 */
#include "core/developer/score_calculator.h"

#include <numeric>

#include "core/state/game_constants.h"
#include "engine/prelude.h"

namespace tessara {

// Counts the bands already begun and adds 5 for each: level 22 gives 550, level 23 gives 555,
// level 40 gives 560, and from 449 on all 13 count, giving 615.
int ScoreCalculator::LowestScore(int level) {
  static constexpr int kBandStarts[] = {23, 40, 78, 117, 156, 192, 226, 258, 295, 329, 373, 411, 449};
  return 550 + 5 * static_cast<int>(std::ranges::upper_bound(kBandStarts, level) - std::begin(kBandStarts));
}

void ScoreCalculator::onFirstFrame() {
  // At least one entry, since Step clamps between 1 and this size and the range must not be empty.
  scores.assign(std::max(1, GameConstants::maxNumberOfMatch3Levels), 0);
  for (int level = 1; level <= countOf(scores); ++level) {
    scoreTexts.emplace_back(scoreContainer->instantiate("Score", scoreLabel).getInChildren<Text>());
    scoreTexts.back()->setText(fmt::format("level - {}", level));
  }
}

void ScoreCalculator::onFrame() {
  levelNumber->setNumber(levelCounter);
  auto& canvas = node().require<Canvas>();
  if (input().keyPressed("5") || input().touchCount() == 3) canvas.setEnabled(false);
  if (input().keyPressed("6") || input().touchCount() == 4) canvas.setEnabled(true);
}

void ScoreCalculator::Step(int levels) { levelCounter = std::clamp(levelCounter + levels, 1, countOf(scores)); }

void ScoreCalculator::GenerateAndUpdateScore() {
  const int lowest = eventCalculator ? 500 : LowestScore(levelCounter);
  const int score = rng().range(lowest, lowest + 70);
  scores.at(levelCounter - 1) = score;
  scoreTexts.at(levelCounter - 1)->setText(fmt::format("level - {} : {}", levelCounter, score));
  grandTotalText->setNumber(std::accumulate(scores.begin(), scores.end(), 0L));
}

// Goes through levelCounter itself, so the last level stays selected afterwards.
void ScoreCalculator::AutoGenerate() {
  for (int level = 1; level <= countOf(scores); ++level) {
    levelCounter = level;
    GenerateAndUpdateScore();
  }
}

void ScoreCalculator::ExitCalc() { scenes().unload(node().scene()); }

}  // namespace tessara
