/*
 * Keeps a main view and two thank-you notes under one component and shows one of them at a time.
 * The builder fills the node references, and OnInitialise then supplies the canvas handler that
 * the close, language and more-games handlers go through, so both have to come before the first
 * tap.
 */
#pragma once

#include "engine/fwd.h"

namespace tessara {

class UIStoryCanvasHandler;

// The room's own settings panel.
class UIStorySettingsHandler : public Component {
 public:
  // Each is active while its setting is off.
  Ref<Node> sfxSlashRectTransform, musicSlashRectTransform, notificationSlashRectTransform;
  Ref<Node> settingsPanel, feedbackNote, rateNote;

  void OnInitialise(UIStoryCanvasHandler& canvas);
  void OnEnterAnimation();
  void OnExitAnimation() { setActive(false); }
  void OnClickCloseButton();
  void OnClickSoundButton();
  void OnClickMusicButton();
  void OnClickNotificationButton();
  void OnClickLeaderboardButton();
  void OnClickRateUsButton();
  void OnClickFeedbackButton();
  void OnClickLikeUsButton();
  void OnClickShareButton();
  void OnClickLanguageButton();
  void OnClickMoreGamesButton();
  void OnClickOkayButton() { ShowView(*settingsPanel); }
  void OnClickFacebookButton();
  void OnClickSyncButton();

 private:
  void onFrame() override;
  void OnEnterRateNote() { ShowView(*rateNote); }
  void OnEnterFeedbackNote() { ShowView(*feedbackNote); }
  void ShowView(const Node& view);
  void UpdateMarks();

  Ref<UIStoryCanvasHandler> storyCanvasHandler;
};

// Closed at first.
UIStorySettingsHandler& buildStorySettings(Node& parent);

}  // namespace tessara
