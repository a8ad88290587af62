// The settings panel's cloud-save rows.
#include "analytics/analytics_handler.h"
#include "cloud/storage/kivo_cloud_storage.h"
#include "cloud/storage/ui_server_data_panel.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/settings/outreach.h"
#include "core/settings/ui_settings_handler.h"
#include "engine/prelude.h"

namespace tessara {

void UISettingsHandler::OpenAccountRows() {
  if (serverDataPanel) serverDataPanel->OnInitialise(*this);
  if (auto& hub = DontDestroy::instance) cloud = hub->kivoCloudStorage;
  // Starts from the signed-out look, and the checks below then overwrite it if the server data
  // says someone is signed in.
  ToggleSignInElements(false, "", false);
  if (KivoCloudStorage::CheckServerPanelData) {
    if (KivoCloudStorage::AppleSignInActive) {
      SignInActiveName = "apple";
      ToggleSignInElements(true, KivoCloudStorage::UserCloudEmail, false);
    }
    // Comes second, so if both flags are set Google wins: the name ends as "google" and the tick
    // is shown.
    if (KivoCloudStorage::GoogleSignInActive) {
      SignInActiveName = "google";
      ToggleSignInElements(true, KivoCloudStorage::UserCloudEmail, true);
    }
  }
  if (cloud) cloud->settingsHandler = this;
  // ToggleSignInElements doesn't touch this button, so it stays hidden whichever provider is
  // signed in.
  applesignInButtonElement->setActive(false);
}

// Switches the whole cloud row between signed in and signed out. The unnamed last argument is
// ignored. For (true, email, false), an Apple sign-in, the email and delete button show while the
// tick and the sign-in button are hidden.
void UISettingsHandler::ToggleSignInElements(bool loggedin, const std::string& email, bool google, bool) {
  greenTickObject->setActive(loggedin && google);
  // Also changes the button's caption, through the onInteractableChanged listener added in
  // buildCloudRow.
  signInButtonElement->setInteractable(!loggedin);
  emailTextElement->setText(email);
  emailTextElement->setActive(loggedin);
  deleteProgressButton->setActive(loggedin);
  logInTextElement->setActive(!loggedin);
  overlayImageElement->picture = loggedin ? overlayConnectedSprite : overlaySprite;
  connectedTextElement->setTerm(loggedin ? "CloudSave/connected" : "CloudSave/connect");
  // Signing out leaves the button's visibility alone, so after an Apple sign-in it takes
  // ActiveLoginButtonObjects to bring it back.
  if (loggedin) signInButtonElement->setActive(google);
}

void UISettingsHandler::ActiveLoginButtonObjects() {
  overlayImageElement->picture = overlaySprite;
  logInTextElement->setActive(true);
  signInButtonElement->setActive(true);
}

void UISettingsHandler::ToggleSettingPanel(bool em) {
  settingsPanel->setActive(em);
  if (em) analytics().LogFirebaseEvent_Impression("settings.panel");
}

// Showing a failure also hides the settings panel, but hiding one doesn't restore it: the caller
// does that, for instance through BackToSettings. The impression is joined to the provider, as in
// "google.login.fail.panel".
void UISettingsHandler::ToggleFailure(Node& panel, bool show, const char* impression) {
  panel.setActive(show);
  if (show) settingsPanel->setActive(false);
  analytics().LogFirebaseEvent_Impression(show ? SignInActiveName + impression : "settings.panel");
}

void UISettingsHandler::ToggleSignInFailed(bool em, const char* reason) {
  signInFailedMessage->setTerm(reason);
  ToggleFailure(*signInFailed, em, ".login.fail.panel");
}

void UISettingsHandler::ActiveUIServerPanel() {
  settingsPanel->setActive(false);
  serverDataPanel->OnEnterAnimation();
}

void UISettingsHandler::FirebaseEventForLoginSucessful() const {
  analytics().LogFirebaseEvent_Impression("settings." + SignInActiveName + ".login.successful.panel", true, true);
}

void UISettingsHandler::FirebaseEventForDeleteSucessful() const {
  analytics().LogFirebaseEvent_Impression("settings." + SignInActiveName + ".delete.successful.panel", true, true);
}

// The close button goes first, so that a service which answers at once can bring it back.
void UISettingsHandler::BeginSignIn(std::string provider) {
  Leaving(true);
  SignInActiveName = std::move(provider);
  cancelSocialFallback(*this);
  // Any name but "google" counts as Apple, so exactly one of the two flags is set. The retry
  // button relies on that to repeat the same provider.
  googleSignInButtonClicked = SignInActiveName == "google";
  appleSignInButtonClicked = !googleSignInButtonClicked;
  AudioManager::PlayOneShot(Sound::BUTTON);
  ToggleCloseButtonObject(false);
}

void UISettingsHandler::OnClickGoogleSignInButton() {
  BeginSignIn("google");
  // Follows BeginSignIn, which plays the button sound, so the tap is heard before the mute.
  AudioManager::MuteGameAudioSources();
  cloud->GoogleSignInFunction();
}

void UISettingsHandler::OnClickAppleSignInButton() {
  BeginSignIn("apple");
  cloud->AppleSignInFunction();
}

void UISettingsHandler::BackToSettings(bool logImpression) {
  // Closes all three whichever was open, so callers needn't know where the player came from.
  for (const auto& panel : {signInFailed, deleteProgressConfirmPanel, deleteProgressFailPanel}) panel->setActive(false);
  settingsPanel->setActive(true);
  analytics().LogFirebaseEvent_Impression("settings.panel", logImpression);
}

void UISettingsHandler::OnClickSignInFailedRetryButton() {
  analytics().LogFirebaseEvent_ButtonTap("retry");
  BackToSettings(false);
  if (appleSignInButtonClicked) OnClickAppleSignInButton();
  // The Apple retry above runs BeginSignIn, which clears this flag, so one tap can't start both
  // sign-ins.
  if (googleSignInButtonClicked) OnClickGoogleSignInButton();
}

void UISettingsHandler::OnClickSignInFailedCloseButton() {
  analytics().LogFirebaseEvent_ButtonTap("close");
  // Shares the delete failure's way back, since both need the sound, the close button and the
  // settings panel.
  OnClickDeleteProgressFailCloseButton();
}

void UISettingsHandler::OnClickDeleteProgressButton() {
  analytics().LogFirebaseEvent_ButtonTap(SignInActiveName + ".delete");
  AudioManager::PlayOneShot(Sound::BUTTON);
  // The close button stays away while the question is open; answering No brings it back.
  ToggleCloseButtonObject(false);
  ToggleFailure(*deleteProgressConfirmPanel, true, ".delete.confirm.panel");
}

// Serves both Yes in the confirmation and Retry in the failure notice, and BackToSettings takes
// down either one. The close button isn't restored here, as the deletion is just starting.
void UISettingsHandler::OnClickDeleteProgressYesRetryButton() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  BackToSettings(false);
  cloud->DeleteProgressFunction();
}

void UISettingsHandler::OnClickDeleteProgressFailCloseButton() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  ToggleCloseButtonObject(true);
  BackToSettings(true);
}

}  // namespace tessara
