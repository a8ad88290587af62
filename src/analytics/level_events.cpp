// A word level's events, and the stored counters behind them, which outlast an attempt that is interrupted.
#include "analytics/analytics_handler.h"
#include "analytics/play_timer.h"
#include "core/state/game_constants.h"
#include "engine/base/strings.h"
#include "engine/io/store.h"
#include "shop/piggy/piggy_bank_manager.h"

namespace tessara {
namespace {

using Parameter = AnalyticsHandler::Parameter;

// Goes up with each start of a level and back to 0 on completion, so the third try at level 12 is
// "level_12_3".
constexpr auto kAttemptsKey = "clientsFbMainLevelPlayAttemptCount";
constexpr auto kReleasesSinceWordKey = "clientsLevelHexTotalAttempts";

// A count that is stored for each layer of the board.
struct LayerCounter {
  std::string_view prefix;

  std::string key(int layer) const { return fmt::format("{}{}", prefix, layer); }
  // Lists layers 1 to layerCount in order, such as "4_0_2" for three layers, and gives "na" when
  // there are none.
  std::string joined(int layerCount) const {
    std::vector<std::string> counts;
    for (int layer = 1; layer <= layerCount; ++layer) counts.push_back(std::to_string(store().getInt(key(layer))));
    return counts.empty() ? "na" : join(counts, "_");
  }
};

constexpr LayerCounter kReleases{"clientsFbMainLevelTotalAttempts"};
constexpr LayerCounter kShuffled{"clientsFbMainLevelAlignmentShuffle"};
constexpr LayerCounter kWords{"clientsFbMainLevelWordFoundCount"};
constexpr LayerCounter kExtraWords{"clientsFbMainLevelExtraWordFoundCount"};

void addOne(std::string_view key) { StoredInt{key} += 1; }

Parameter levelGameId() {
  return {"level_game_id", fmt::format("level_{}_{}", GameConstants::OriginalLevel, store().getInt(kAttemptsKey))};
}

Parameter gameMode() { return {"game_mode", GameConstants::IsChallengeLevel() ? "challenge" : "normal"}; }

}  // namespace

// Starts an attempt. The try number goes up here, so events sent before this call would still
// carry the previous level_game_id.
void AnalyticsHandler::SetMainWordLevelParametersOnce(int hexLayerCount, int levelWordTarget) {
  addOne(kAttemptsKey);
  LevelHexLayerCount = hexLayerCount;
  LevelWordTargetCount = levelWordTarget;
  const PlayTimer timer = PlayTimer::PerLevel(trail.StoryKind());
  // A timer found running is left to go on, so an attempt that was broken off keeps its timing.
  if (!timer.Running()) timer.Reset(true);
  timer.Stamp(TakeCurrentTime());
  wordGameActive = true;
}

// Sets the current layer without counting a new try. The index should lie within 1 to
// hexLayerCount, because the lists in level_played and the reset cover just those layers.
void AnalyticsHandler::SetMainWordLevelParameters(int hexLayerCount, int hexLayerIndex) {
  LevelHexLayerCount = hexLayerCount;
  LevelHexLayerIndex = hexLayerIndex;
  wordGameActive = true;
}

int AnalyticsHandler::FbMainLevelTotalAttempts() const { return store().getInt(kReleases.key(LevelHexLayerIndex)); }

void AnalyticsHandler::SetFbMainLevelTotalAttempts(int value) {
  // The number in memory takes the count from before this release, so the release that finds the
  // word is not reported as incorrect: on the third release it is 2 while the store goes to 3. A
  // value of 0 sets the layer's counter and leaves this count alone.
  if (value != 0) {
    FbMainLevelHexTotalAttempts = store().getInt(kReleasesSinceWordKey);
    addOne(kReleasesSinceWordKey);
  }
  store().setInt(kReleases.key(LevelHexLayerIndex), value);
}

void AnalyticsHandler::SetFbMainLevelAlignmentShuffle(int value) {
  store().setInt(kShuffled.key(LevelHexLayerIndex), value);
}

void AnalyticsHandler::LogFirebaseEvent_WordFound(Name word) {
  addOne(kWords.key(LevelHexLayerIndex));
  Send("word_found", {levelGameId(),
                      {"hex_layer_index", LevelHexLayerIndex},
                      {"word_value", word},
                      {"incorrect_attempts", FbMainLevelHexTotalAttempts},
                      gameMode()});
  // Cleared after the event has read the number, so that the next word starts a count of its own.
  store().setInt(kReleasesSinceWordKey, 0);
  FbMainLevelHexTotalAttempts = 0;
}

void AnalyticsHandler::LogFirebaseEvent_ExtraWordFound(Name word) {
  // Unlike a word_found event, an extra word leaves the count of releases since the last word
  // running.
  addOne(kExtraWords.key(LevelHexLayerIndex));
  Send("extra_word_found", {levelGameId(), {"hex_layer_index", LevelHexLayerIndex}, {"word_value", word}});
}

void AnalyticsHandler::LogFirebaseEvent_LevelPlayed(bool completed) {
  const auto& piggy = PiggyBankManager::Instance;
  // Has to come first, since the event reads the stored counters and the try number that the steps
  // below clear.
  Send("level_played", {Parameter::Flag("levelCompletionStatus", completed),
                        levelGameId(),
                        {"hex_layer_count", LevelHexLayerCount},
                        {"words_found", kWords.joined(LevelHexLayerCount)},
                        {"extra_words", kExtraWords.joined(LevelHexLayerCount)},
                        {"alignmentShuffle", kShuffled.joined(LevelHexLayerCount)},
                        {"total_attempts", kReleases.joined(LevelHexLayerCount)},
                        {"piggybankStatus", piggy ? piggy->PiggyBankStatus() : "Inactive"},
                        {"piggybankcapacity", GameConstants::PiggyMaxValue()},
                        {"level_time", PlayTimer::PerLevel(trail.StoryKind()).Seconds(TakeCurrentTime())},
                        {"word_target", LevelWordTargetCount},
                        gameMode()});
  // After a failure the try number stays, so the next attempt gets a new id.
  if (completed) store().setInt(kAttemptsKey, 0);
  ResetMainWordLevelParameters();
  StopRecording();
}

void AnalyticsHandler::ResetMainWordLevelParameters() {
  // Needs LevelHexLayerCount as it was during the level. Zeroing it first would leave the stored
  // counters of the layers untouched.
  for (int layer = 1; layer <= LevelHexLayerCount; ++layer)
    for (const LayerCounter& counter : {kReleases, kShuffled, kWords, kExtraWords})
      store().setInt(counter.key(layer), 0);
  LevelHexLayerCount = LevelHexLayerIndex = FbMainLevelHexTotalAttempts = 0;
  store().setInt(kReleasesSinceWordKey, 0);
  PlayTimer::PerLevel(trail.StoryKind()).Reset(false);
}

}  // namespace tessara
