#pragma once

#include "core/time/kivo_time_counter.h"
#include "engine/fwd.h"
#include "rewards/timed/timer_base_reward_data.h"

namespace tessara {

// Keeps the rewards that can be collected only after a wait, and the buttons that count down to the next of them.
class TimerBaseRewardHandler : public Component {
 public:
  static inline Ref<TimerBaseRewardHandler> Instance;

  Builder buttonTemplate, missileTemplate;
  std::vector<TimerBaseRewardData> rewardData;
  PendingRewards savedData;

  // The list (timer_base_reward_handler.cpp). An unknown reward gives an entry without an id.
  TimerBaseRewardSubData GetTimerBaseRewardData(ETimerRewardType kind, std::string_view id) const;
  void AddTimerBaseReward(ETimerRewardType kind, const std::string& id);
  void RemoveTimerBaseReward(ETimerRewardType kind, std::string_view id);
  Json GetSaveDataForCloudSave();
  void SetSaveDataForCloudSave(const Json& cloudNode);
  // No wait is left longer than its reward's own length, whatever the clock did; a longer one restarts from now.
  void HoldWaits();
  void SaveData();
  void LoadData();
  bool DeleteData();
  static std::string ConvertToJsonString(const Json& root);

  // The buttons (timer_base_reward_buttons.cpp). A spot goes by its name; its button is about 130 by 130.
  void AddNewButton(Node& spot);
  void RemoveButton(const Node& spot);
  void UpdateButtons();
  void DisableNotification();
  void OnClickYourRewardButton();
  void StartTweenWithSpeed(Node& target, bool addButton);

 private:
  struct ButtonsData {
    Ref<Node> instance, timerContainer, notification;
    Ref<Text> timer;
    Ref<Node> parent;
    std::optional<KivoTimeCounter> counter;
  };

  void onCreate() override;
  void onFrame() override;
  void onPause(bool paused) override;
  void onQuit() override { SaveData(); }
  void LocalSaveData();
  void LocalLoadData();
  void AdvanceCountdowns(float elapsed);
  static DateTime EndOfWait(TimeSpan length);

  std::vector<ButtonsData> buttonsData;
  bool dataLoaded = false;
};

void buildTimerBaseRewardHandler(Node& root);
// The scene "TimerReward".
void buildTimerRewardScene(Node& root);

}  // namespace tessara
