#pragma once

#include "core/framework/expandable_list.h"
#include "core/framework/popup.h"
#include "core/framework/screen_obj.h"
#include "rewards/achievements/achievement_data.h"

namespace tessara {

// The word game's list of achievements. Nothing advances them, and a claim pays nothing.
class AchievementScreenObj : public ScreenObj {
 public:
  static inline Ref<AchievementScreenObj> instance;
  std::vector<AchievementGroup> achievementGroups;
  std::vector<AchievementData> achievementDatas;
  Ref<ExpandableListHandler> expandableListHandler;
  Ref<Node> popupObject;
  std::vector<PopupData> popupQueue;

  // The hook that the word game reports to. It has no effect.
  static void SetAchievement(AchievementsType, int /*amount*/) {}
  int numberAchievementComplete() const;
  // A group stays on its last step.
  AchievementData& LoadNextAchievement(AchievementData& entry) const;
  void SaveDataAchievement() const { saveAchievements(achievementDatas); }

  void Show(bool /*back*/, bool /*immediate*/) override {}
  void Hide(bool back, bool immediate) override;

 private:
  void onCreate() override { instance = this; }
  void onFirstFrame() override;
  void onFrame() override;
};

// One achievement's row.
class AchievementItem : public ExpandableListItem {
 public:
  Ref<Text> inforText, progressText, goldText;
  Ref<Image> fillImage;
  Ref<Button> claimButton;

  void Setup(int index, bool isExpanded) override;
  void Collapsed() override;
  void Removed() override;
  void OnEventClaim();

 private:
  Routine FlipToNextStep();

  bool busy = false;
};

// Names an achievement for three seconds.
class AchievementPopUp : public Popup {
 public:
  Ref<Text> text;

 private:
  void OnShowing(const PopupData& data) override;
};

// Adds the list and its popup to the word scene's screens.
AchievementScreenObj& buildAchievementScreen(ScreenObjManager& screens, PopupManager& popups);
// The list alone, as a scene.
void buildAchievementsScene(Node& root);

}  // namespace tessara
