#pragma once

#include "engine/fwd.h"
#include "word/levels/level_set.h"

namespace tessara {

// The level catalogue: the normal, challenge and event levels, when a challenge is due, and the level bundle that may
// replace the lists. It lives for the whole run.
class KivoGameLevelManager : public Component {
 public:
  static inline Ref<KivoGameLevelManager> Instance;

  std::string bundleName = kLevelBundleName;
  Levels allLevel;  // the normal levels, in play order
  Levels challengeLevels;

  const std::vector<PackData>& packsData() const { return whole_.packsData; }
  // The list that is being played, the number in it, and that level; null when the list has no such number.
  const Levels& WordGameLevels() const;
  int WordGameLevelNumber() const;
  std::shared_ptr<LevelData> WordGameLevelData() const;

  // Makes the next "Game" scene play this level (from 1) of the Gift Box's list, until EndEventLevel.
  void BeginEventLevel(int number, const std::string& eventFolderName);
  void EndEventLevel();
  static bool IsEventLevel();
  int EventLevelCount() const { return countOf(eventLevels_); }

  bool ChallengeLevelActive() const;
  // Both walk the stored counter up to the normal level.
  bool ChallengeLevelAvailable();
  int ChallengeLevelAvailableAfter();  // the normal level that brings the next one, or -1
  void SetChallengeLevelCompleted(bool completed);
  bool ChallengeLevelSkipForFree() const { return _challengeLevelSkipConter < kFreeSkips; }
  void SetChallengeLevelSkipForFree(bool stillFree) { _challengeLevelSkipConter += !stillFree; }
  // Both screens skip a challenge level alike: it counts as done, and play goes back to the normal levels.
  void SkipChallengeLevel();
  // One of the free skips is used up, with the tap that used it.
  void UseFreeSkip();
  void RefreshChallengeLevels();

  static int ABChallengeTriggerLevel();
  static void SetABChallengeTriggerLevel(int level);
  static int ABChallengeTriggerFrequency();
  static void SetABChallengeTriggerFrequency(int frequency);
  static int ABChallengeTriggerCounter();
  static void SetABChallengeTriggerCounter(int level);

  static int GameLevelBundleVersionNumber();
  static bool GameLevelBundleCached();
  // Takes a bundle's lists, unless it has fewer levels than the present ones.
  void TakeLevels(LevelSet levels);
  // Loads the scene that hands this bundle's lists over.
  void OpenBundle(std::shared_ptr<Bundle> bundle);

 private:
  static constexpr int kFreeSkips = 2;

  void onCreate() override;
  void onFirstFrame() override { start(LoadLevelBundle()); }
  static int startedCounter();
  Routine LoadLevelBundle();
  void requestBundle(bool useCache, Callback<> onFailure);
  void OnComplete(std::shared_ptr<Bundle> bundle);
  void OnFailure();

  LevelSet whole_;
  Levels eventLevels_;
  int eventLevelNumber_ = 1;
  std::shared_ptr<Bundle> bundle_;
  std::string finalURL;
  int tempRemoteLevelBundleVersionNumber = 0;
  int _challengeLevelSkipConter = 0;
};

}  // namespace tessara
