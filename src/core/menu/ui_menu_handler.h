#pragma once

#include "core/menu/menu_manager.h"

namespace tessara {

// The main menu panel. Its Play button decides where play starts.
class UIMenuHandler : public MenuPanel {
 public:
  Ref<Node> playButtonRectElement, settingButtonRectElement, leaderboardButtonRectElement, shareButtonRectElement,
      ratingButtonRectElement;
  Ref<Node> rateNote, tutorialUI;
  Ref<Node> fbSignedInTick, connectedText, connectText;

  void OnInitialise(MenuManager& manager) override;
  void OnEnterAnimation();
  void OnExitAnimation();

  void OnClickPlayButton();
  void OnClickSettingButton();
  void OnClickLeaderboardButton();
  void OnClickShareButton();
  void OnClickRatingButton();
  void OkayOnRateNote();
  void OnClickExitButton();
  void OnClickFacebookButton();
  void OnClickSyncButton() { OnClickFacebookButton(); }
  void OnClickYourRewardButton();

 private:
  void onFrame() override;
  void onPause(bool paused) override;
  void HideButtons();
  // Says whether the tap takes the player out of the game.
  void Leaving(bool leaving);
  void AskToQuit();
  void ResumeStory();
  void ShowRateNote();
  static void CheckQuestInvoke();

  bool shareOn = false;  // the share sheet was opened, and the app has not been left since
};

}  // namespace tessara
