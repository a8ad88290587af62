#pragma once

#include "engine/fwd.h"

namespace tessara {

class KivoCloudStorage;
class UIServerDataPanel;

// The panel of the scene "Settings": the switches, the ways out to other apps, and the cloud save's rows.
class UISettingsHandler : public Component {
 public:
  Ref<Node> sfxSlashRectTransform, sfxSlashRectTransform2;
  Ref<Node> musicSlashRectTransform, musicSlashRectTransform2;
  Ref<Node> notificationSlashRectTransform, notificationSlashRectTransform2;
  Ref<Node> settingsPanel, feedbackNote, rateNote, sharePanel;
  Ref<Node> closeButton, closeButtonObject;
  Ref<Text> versionNumText;
  std::string shareImage;

  void OnExitAnimation();
  void OnClickCloseButton();
  void OnClickSoundButton();
  void OnClickMusicButton();
  void OnClickNotificationButton();
  void OnClickLanguageButton();
  void OnClickMoreGamesButton();
  void OnClickLeaderboardButton();
  void OnClickRateUsButton();
  void OnClickFeedbackButton();
  void OnClickPrivacyPolicy();
  void OnClickLikeUsButton();
  void OnClickShareButton();
  void ShowHideShare(bool show);
  void OnClickOkayButton();
  static void FirebaseEventForButton(const std::string& parameter);
  static void FirebaseEventForImpression(const std::string& parameter);

  // The cloud save's rows (settings_account.cpp).
  Ref<UIServerDataPanel> serverDataPanel;
  Ref<Button> signInButtonElement, applesignInButtonElement;
  Ref<Node> greenTickObject, signInFailed, signInLoadingObject, signInLoadingServerObject;
  Ref<Node> deleteProgressButton, deleteProgressConfirmPanel, deleteProgressFailPanel;
  Ref<Text> emailTextElement, connectedTextElement, logInTextElement, signInFailedMessage;
  Ref<Image> overlayImageElement;
  std::string overlaySprite, overlayConnectedSprite;
  std::string SignInActiveName;  // the provider's word in event names; empty until one is known

  void OnClickGoogleSignInButton();
  void OnClickAppleSignInButton();
  void OnClickSignInFailedRetryButton();
  void OnClickSignInFailedCloseButton();
  void OnClickDeleteProgressButton();
  void OnClickDeleteProgressYesRetryButton();
  void OnClickDeleteProgressFailCloseButton();

  // Called by the cloud save's service.
  void ToggleSignInNormalLoading(bool em) { signInLoadingObject->setActive(em); }
  void ToggleSignInLoadingServer(bool em) { signInLoadingServerObject->setActive(em); }
  void ToggleCloseButtonObject(bool em) { closeButtonObject->setActive(em); }
  void ToggleSettingPanel(bool em);
  void ToggleSignInElements(bool loggedin, const std::string& email, bool google, bool apple = false);
  void ActiveLoginButtonObjects();
  // The message says why: by default the account or the network, or else `reason`.
  void ToggleSignInFailed(bool em, const char* reason = "CloudSave/signInFailed");
  void ToggleDeleteProgressFailed(bool em) { ToggleFailure(*deleteProgressFailPanel, em, ".delete.fail.panel"); }
  void ActiveUIServerPanel();
  void FirebaseEventForLoginSucessful() const;
  void FirebaseEventForDeleteSucessful() const;

 private:
  enum class View { Settings, RateNote, FeedbackNote };

  void onFirstFrame() override;
  void onPause(bool paused) override;
  void OpenAccountRows();
  void UpdateMarks();
  void ShowView(View view);
  void OnEnterRateNote();
  void OnEnterFeedbackNote();
  void FacebookWebPage();
  Routine Share();
  // Says whether the tap takes the player out of the game.
  void Leaving(bool leaving);
  void GiveWayTo(const std::string& scene);
  void BackToSettings(bool logImpression);
  void BeginSignIn(std::string provider);
  void ToggleFailure(Node& panel, bool show, const char* impression);

  Ref<KivoCloudStorage> cloud;
  bool shareOn = false;  // a share was started, and the app has not been left since
  bool appleSignInButtonClicked = false, googleSignInButtonClicked = false;
};

void buildSettingsScene(Node& root);

}  // namespace tessara
