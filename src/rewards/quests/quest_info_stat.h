#pragma once

#include "rewards/quests/quest_manager.h"

namespace tessara {

// One task's row on the quest screen. Go takes the player to where the task can be done.
class QuestInfoStat : public Component {
 public:
  Ref<Text> questDescriptionText, progressText;
  Ref<Image> iconImage;
  Ref<Node> goButton, correctSign;

  void Show(int taskSlot, const QuestInfo& info, int taskTarget);
  void Go();

 private:
  void onPause(bool paused) override;
  void UpdateQuestStat();
  void LeaveTheApp();
  Routine ThankLater();

  int slot = 0, currentProgress = 0, target = 0;
  QuestManager::AllQuests curQuest{};
  bool leavingForTask = false;  // sharing and feedback count once the app goes to the background
  RoutineHandle thankYou;
};

}  // namespace tessara
