#pragma once

#include "engine/fwd.h"

namespace tessara {

class MenuManager;
class UIMenuCanvasHandler;
class UIStoryHandler;

// One story's card. It takes its look from the stored keys and the bundle cache, and enters or downloads its room.
class UIStoryElement : public Component {
 public:
  // The scene name of a card with no room behind it.
  static constexpr const char* kPlaceholder = "Locked";

  std::string storySceneName = "Story1";
  Ref<UIStoryElement> nextStoryElement;
  float scrollPositionX = 0;          // the container's x that centres this card
  float selfWidthPercentage = 0.16f;  // half the centre band, as a share of the screen's width
  float tweenTime = 0.2f, scaleDown = 0.8f;
  std::vector<Ref<Node>> effects;
  Ref<Button> lockButton, enterButton, downloadButton;
  Ref<Node> picture1, picture2, lockPicture, downloadTitle, downloadCancelButton;
  Ref<Text> storyName, storyDescription, downloadStateText;
  Ref<Slider> downloadSlider;
  Ref<Node> completeTag;  // its children are its panel, its text and its icon
  bool AnimationActive = false;

  // The look (ui_story_element.cpp).
  void OnInitialise(MenuManager& manager, int index);
  void UpdateStoryUI();
  void ShowComingSoon();
  void UpdateStoryUIText(int current);
  void UpdateRoomDownloaded();
  void UpdateStoryDescriptionText(std::string term);
  void LateUpdateStatus();
  void UnlockStory();
  void CompleteAnimation();
  bool CompleteAnimationShown() const;
  void SnapToStory(bool delayed);
  void ScrollToStory();  // brings it to the middle
  void OnPointerDown();
  void OnClickScrollButton();

  // Entering and downloading (story_entry.cpp).
  void OnClickEnterButton();
  void OnClickDownloadButton();
  void OnClickCancelButton();
  void SubscribeToDownload();

 private:
  enum class Look { ComingSoon, Locked, Unlocked, Completed, Download, DownloadAndCompleted };

  void onEnable() override;
  void onFrame() override;
  UIMenuCanvasHandler& canvas() const;
  UIStoryHandler& list() const;
  bool IsUnlocked() const;
  bool IsCompleted() const;
  void Show(Look look);
  void ShowDownloadParts(bool show);
  void HideEntryButtons();
  void PoseCompleteTag(float shown);
  Routine PlayCompleteTag();

  void ReportStory() const;
  void OnDownloadStart();
  void DownloadInProgres(float percent, const std::string& bytesText, float sizeInMB);
  void OnDownloadComplete();
  void OnDownloadCancel();
  void NotEnoughSpace();
  void DownloadFailed();
  void EndDownload();

  Ref<MenuManager> menuManager;
  int storyNumber = 0;  // its index in the list
  bool roomcompleted = false, roomDownloaded = false, skipDownloadButtonEvent = false;
  double onClickTime = 0;
  std::optional<bool> centred;
  RoutineHandle completeAnimation;
};

}  // namespace tessara
