#pragma once

#include "core/time/kivo_time_counter.h"
#include "engine/fwd.h"
#include "rewards/timed/timer_base_reward_data.h"

namespace tessara {

class UIStoryHandler;
class WordBuyParticle;

// The your-rewards screen: a row for each timed reward, and one for the coming challenge level.
class UITimerBaseReward : public Component {
 public:
  Builder itemTemplate, emptyItemTemplate;
  Ref<Node> container;
  Ref<Text> coinAmountText, gemsAmountText;
  Ref<WordBuyParticle> coinParticle, gemsParticle;

  void ClaimReward(int index);
  // `from` is a place in the world.
  void GetRewardByType(ERewardType kind, int amount, Vec2 from);
  void PlayLandingSound();
  void OnCloseButton();
  void PlayChallengeLevel();

 private:
  struct UIItem {
    ETimerRewardType timerRewardType;
    TimerBaseRewardSubData timerBaseRewardSubData;
    Ref<Node> row;
    KivoTimeCounter counter;
    DateTime endUtc;
    TimeSpan fullLength;
  };

  void onFirstFrame() override;
  void onFrame() override;
  void onPause(bool paused) override;
  static KivoTimeCounter CounterFor(float seconds, Node& row);
  void ShowScreenBelow(bool show);
  void AddRewardRow(const TimerBaseRewardSaveData& pending, const TimerBaseRewardSubData& entry);
  void AddChallengeRow(int dueLevel);

  std::vector<UIItem> items;
  Ref<UIStoryHandler> storyList;  // the menu's, while this screen hides it
  bool skip = false;              // closing in order to start the challenge level
};

}  // namespace tessara
