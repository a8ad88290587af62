#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

class LevelSelect;
class SnappingRow;
class UITextTypeWriter;

// One room's card on a chapter screen.
class LevelButtonStatus : public Component {
 public:
  std::string myLevelName, levelToStart;
  std::string prevLevelName = "none";  // the stored key that unlocks it
  int buttonNum = 0;
  bool unlockByDefault = false;
  Ref<LevelSelect> lvlSelect;
  Ref<Button> myButton, visitButton;
  Ref<Node> lockImage, levelName, lockedText, blurBG;
  Ref<UITextTypeWriter> unlockedText;

  void SelectLevel();

 private:
  void onFirstFrame() override;
  void ShowLocked();
  void ShowOpen(bool leadsToNextStory);
  // Types the story the first time, and afterwards shows it whole. True when it had been seen.
  bool TellStory();

  bool isUnlocked = false;
};

// A chapter screen: a row of rooms, of which the furthest one reached is chosen.
class LevelSelect : public Component {
 public:
  static inline Ref<LevelSelect> instance;

  int chapterNumber = 1;
  // By button number. Button n opens when room n is completed; the last leads to the next story.
  std::vector<Ref<LevelButtonStatus>> levelButtons;
  std::vector<Ref<Node>> levelBGs, skipButtons;
  std::vector<Ref<UITextTypeWriter>> stories;
  Ref<SnappingRow> scroll;
  Ref<Animator> finalStory;
  Ref<Node> downloadAllButton, backButton;
  Ref<Node> eventStats;  // only in the Christmas chapter

  void Visit();
  void VisitAssetBundle();
  void Back();
  void ShowEventStats();
  void SelectButton(int room);
  void UpdateSkipButtons(int room);

 private:
  void onCreate() override { instance = this; }
  void onFirstFrame() override;
  void UpdateChapter();
};

// The scene that chapterSceneName names.
LevelSelect& buildChapterScene(Node& root, int chapter);

}  // namespace tessara
