#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

// The Christmas room's checkpoint rewards. Its Canvas is on its own node.
class EventRewardSystem : public Component {
 public:
  struct Checkpoint {
    int level, gems;
    Ref<Animator> pop;  // on its button
    Ref<Node> checkMark, ui2Checkmark;
  };
  static inline Ref<EventRewardSystem> instance;

  std::vector<Checkpoint> checkpoints;
  int endLevelNum = 589;
  std::string memoryPointsSprite = "events/snow_point";
  Ref<Node> mainPanel, darkOverlay, playButton, gemsReceivedPop;
  Ref<Text> winsCountText, gemsReceivedText;
  Ref<Slider> progressSlider;

  void ShowHideMainPanel(bool show);
  // `rewardNum` is a level.
  void CollectReward(int rewardNum);
  static bool isRewardCollected(int rewardNum);
  void UpdateCheckMarks();
  // Pays a checkpoint that was passed by one level before the room was visited.
  void PopLastCompletedLevel();
  void StartGame();
  void PopOut(Animator& myAnime);
  void Exit();
  void HideGemsReceived();

 private:
  void onCreate() override { instance = this; }
  void onFirstFrame() override;
  void onFrame() override;

  int lastCompletedLevel = 0;
  bool rewardAvailable = false;
  Ref<Animator> lastPopedAnimator;
};

// Shows the Christmas level and balance.
class EventContentChanger : public Component {
 public:
  static inline Ref<EventContentChanger> instance;
  Ref<Image> memoryPoints;
  Ref<Text> levelNum, coinsValueText;

  void UpdateBalance();

 private:
  void onCreate() override { instance = this; }
  void onFirstFrame() override { UpdateBalance(); }
};

// One level of the Christmas chapter's list. Its Button is on its own node.
class EventButton : public Component {
 public:
  int levelNum = 1;
  bool unlockedByDefault = false;
  Ref<Text> levelNumText, levelStatus;
  Ref<Node> lockedImage;

  void StartLevel();

 private:
  void onFirstFrame() override;

  bool levelComplete = false;
};

enum class WithLevelList { No, Yes };
EventRewardSystem& buildEventRewardSystem(Node& root, WithLevelList list);

}  // namespace tessara
