#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "rewards/events/event_data.h"

namespace tessara {

class RewardH;

// The live-event screen: it announces an event, lets the player join and play it, and pays its gifts.
class UI : public Component {
 public:
  // One of the screen's three faces, with its content for each event.
  struct Face {
    Ref<Node> root;
    std::map<EventKind, Ref<Node>> contents;
  };
  static inline Ref<UI> instance;

  Ref<Text> titleText;
  Ref<Node> exitButton;
  Face beforeEventStartsPanel, eventIsRunningPanel, eventIsRunningIntroPanel;
  std::vector<Ref<Text>> startsInTimers, endsInTimers, completedLevelsText;
  // An event's one action: join it, play it, or, with nothing left to do, leave.
  std::vector<Ref<Node>> allStartButtons, playButtons, doneButtons;
  Ref<Node> giftBoxPanelBeforeAccepting, giftBoxEventUI;
  Ref<Slider> giftBoxProgress;
  std::vector<Ref<RewardH>> rewardButtonsGiftBox;
  std::vector<Ref<Node>> allRewardsWin;  // slots for the tiles of a paid gift

  void Exit();
  void StartEvent();
  void StartGiftBoxEvent();
  void StartStackCardsEvent();
  void StartHappyBdayEvent() { StartStackCardsEvent(); }
  // Each pays the gifts of that count, unless they have been paid before.
  void CompleteLevel(int levelNum);
  void CompleteLevelGiftBox(int levelNum);
  void LogWinEvents(int /*stackReached*/, const std::vector<std::string>& /*rewards*/) {}

 private:
  void onCreate() override { instance = this; }
  void onEnable() override;
  void onDisable() override;
  void onFirstFrame() override;
  void onFrame() override;
  void OnSuccess();
  void OnEnd();
  void Unload();
  void ShowFace(const Face& face, EventKind kind);
  void UpdateStartButtons();
  void UpdateProgress();
  void CreateRewardsBeforeEvent();
  void CreateIntroEvent();
  void CreateRewards();
  void PayGifts(int levelNum);
};

// The scene "EventsUI".
void buildLiveEventScene(Node& root);

}  // namespace tessara
