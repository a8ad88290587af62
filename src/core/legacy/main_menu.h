#pragma once

#include <map>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

class UITextTypeWriter;

// The older start menu: its buttons, the strip of chapters, and the guide's introduction.
class MainMenu : public Component {
 public:
  struct ChapterLock {
    Ref<Animator> storyLock;  // the unlock animation, which plays when it is enabled
    Ref<Node> lockImage;
    Ref<Node> comingSoon;  // the picture of the open chapter; the second chapter has none
  };
  static inline Ref<MainMenu> instance;
  static inline Signal<> ScreenshotFinishedSaving;

  // For testers: the first, when off, opens every chapter, and the second wipes the save.
  bool lockedBuild = true, clearData = false;
  Ref<Node> mainPanel, buttonsContainer, selectStoryPanel, levelSelectSlider, characterIntroPanel, syncPanel;
  Ref<Node> noInternetText, adLoadingPanel, completeCooperFirstForChristmasEventPanel, permissionPopUp;
  std::vector<Ref<UITextTypeWriter>> introTexts;
  std::vector<Ref<Node>> objectsToHideOnFirstLaunch;
  std::map<int, ChapterLock> chapterLocks;  // by chapter, 2 to 9

  void UpdateChapterLocks();
  void ShowSelectStory(bool show);
  void SelectStory(int storyNumber);
  void ContinueOnIntroText();
  void ShowSync(bool show);
  void HideAdLoading();
  void RequestPermission();
  void OpenSettings();
  void OpenEvents();
  void StartXmasRoom();
  void HideCompleteCooperFirstPanel() { completeCooperFirstForChristmasEventPanel->setActive(false); }
  void rateUrApp();
  void Share();
  void ScreenshotSaved();
  void OpenTermsOfService();
  void ShowLeaderboard();
  void PlayButtonSound();
  void ExitGame();

 private:
  void onCreate() override { instance = this; }
  void onEnable() override { ScreenshotFinishedSaving.add(*this, &MainMenu::ScreenshotSaved); }
  void onDisable() override { ScreenshotFinishedSaving.remove(this); }
  void onFirstFrame() override;
  // `lastChaptersX` is where the strip goes for the eighth and the ninth chapter.
  void ShowChapterLocks(float lastChaptersX);
  Routine PlayIntro();
  void FinishIntro();

  int textCounter = 0;
};

// The scene "OlderMenu".
void buildOlderMenuScene(Node& root);

}  // namespace tessara
