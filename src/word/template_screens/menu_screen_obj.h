#pragma once

#include "core/framework/screen_obj.h"
#include "engine/fwd.h"

namespace tessara {

// The word game's own menu. The word screen's intro sets each level up through its play event.
class MenuScreenObj : public ScreenObj {
 public:
  Ref<Node> notifAchievementObj;
  Ref<Text> inforAchievement;

  void OnEventPlay();
  void Show(bool back, bool immediate) override;

 private:
  void onFirstFrame() override { ShowAchievementNotifi(); }
  void ShowAchievementNotifi();
};

// The screen "game": shows the play area, and clears the board when it goes.
class GameScreenObj : public ScreenObj {
 public:
  void Show(bool back, bool immediate) override;
  void Hide(bool back, bool immediate) override;
};

}  // namespace tessara
