#pragma once

#include "engine/fwd.h"

namespace tessara {

class UISettingsHandler;

// Shows the device's progress beside the cloud's, and has the player keep one. There is no other way out of it, since
// closing it makes this device the owner of the cloud copy.
class UIServerDataPanel : public Component {
 public:
  enum class Choice { None, Device, Server };
  struct Column {
    Ref<Text> levelText, coinText, gemText, storyText;
    void Show(int level, int coins, int gems, int stories) const;
  };

  Column device, server;
  Ref<Node> serverPanel, notificationPanel;  // the two columns, and the confirmation
  Ref<Text> question;
  float waitTime = 3;

  void OnInitialise(UISettingsHandler& settings);
  void UpdateServerUIData(int level, int coins, int gems, int stories) { server.Show(level, coins, gems, stories); }
  void OnEnterAnimation();
  void OnClickChooseGameData(Choice choice);
  void OnClickYesButton();
  void OnClickNoButton();

 private:
  void UpdateGameUIData();
  void ShowColumns();
  void OnExitAnimation();
  Routine RestartGame();

  Ref<UISettingsHandler> settingsHandler;
  Choice selectionIndex = Choice::None;
  RoutineHandle restarting;
};

// On a hidden node over the settings.
UIServerDataPanel& buildServerDataPanel(Node& parent);

}  // namespace tessara
