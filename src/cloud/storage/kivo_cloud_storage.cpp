// The cloud save's entry points and its account. Nothing of the account may reach the log.
#include "cloud/storage/kivo_cloud_storage.h"

#include "cloud/record/player_cloud_data.h"
#include "core/audio/audio_manager.h"
#include "core/settings/ui_settings_handler.h"
#include "engine/base/log.h"
#include "platform/settings.h"

namespace tessara {
namespace {

// Both the default of the stored ids and the value OnSignOut writes back, so an id never set and
// one signed out look alike.
constexpr const char* kNobody = "null";
constexpr StoredText kGoogleId{"GooglePrivateIdKey", kNobody}, kAppleId{"ApplePrivateIdKey", kNobody};

}  // namespace

void KivoCloudStorage::onCreate() {
  configuration = {.webClientId = settings().webClientId, .requestEmail = true, .requestIdToken = true};
}

// Ask again after a co_await instead of keeping the pointer, because the settings panel may have
// closed while the routine waited.
UISettingsHandler* KivoCloudStorage::screen() const { return settingsHandler.get(); }

void KivoCloudStorage::BeginFromPanel() {
  // From here on panel() returns the settings panel, so the outcome is shown there. A silent
  // backup does not set this, which keeps its failures off the screen.
  cloudSavePanelActive = true;
  if (auto* shown = screen()) shown->ToggleSignInNormalLoading(true);
}

void KivoCloudStorage::UploadGameData() {
  // A backup that began during a delete would bring the cloud copy back.
  if (CheckServerPanelData && !deletion.running()) restart(signIn, SignInSilently());
}

void KivoCloudStorage::GoogleSignInFunction() {
  BeginFromPanel();
  restart(signIn, NormalSignIn());
}

void KivoCloudStorage::DeleteProgressFunction() {
  BeginFromPanel();
  DeleteProgressFile();
}

void KivoCloudStorage::BackupGameDataToServer() {
  BeginFromPanel();
  UploadSaveFile();
}

void KivoCloudStorage::SetServerDataToGameData() {
  if (auto* shown = screen()) shown->ToggleSignInLoadingServer(true);
  if (playerCloudData) SetPlayerCloudData(*playerCloudData);
}

void KivoCloudStorage::UploadSaveGameTest() {
  privateuid = settings().developerTestId;
  UploadSaveFile();
}

void KivoCloudStorage::DownloadSaveGameTest() {
  privateuid = settings().developerTestId;
  DownloadSaveFile();
}

Routine KivoCloudStorage::SignInSilently() {
  const auto account = sign_in_service::signInSilently(configuration);
  co_await account.ended();
  co_await endOfFrame();
  // The next step runs under a handle of its own, so Delete has to stop signIn, authentication and
  // upload to end the chain at whichever stage it has reached. A failed silent sign-in ends here
  // with no message.
  if (account.succeeded()) restart(authentication, CommonFirebaseAuth(account.result()));
}

Routine KivoCloudStorage::NormalSignIn() {
  if (auto* shown = screen()) shown->ToggleSignInElements(false, "", true);
  const auto account = sign_in_service::signIn(configuration);
  co_await account.ended();
  co_await endOfFrame();
  if (account.succeeded()) {
    restart(authentication, CommonFirebaseAuth(account.result()));
  } else {
    account.cancelled() ? CancelSignIn() : FailSignIn();
    logDebug("{}", account.cancelled() ? "Canceled" : "IsFaulted");
  }
  AudioManager::UpdateMusicVolume();
}

// The account comes by value because the coroutine outlives the call; a reference could dangle
// after the first co_await.
Routine KivoCloudStorage::CommonFirebaseAuth(Account account) {
  co_await seconds(2);
  const auto user = auth_service::signIn(account.idToken, account.serverAuthCode);
  co_await user.ended();
  co_await endOfFrame();
  if (auto* shown = screen())
    shown->ToggleSignInElements(user.succeeded(), user.succeeded() ? account.email : "", true);
  if (!user.succeeded()) {
    FailSignIn();
    co_return logError("The credential sign-in {}.", user.cancelled() ? "was cancelled" : "met an error");
  }
  // Must be set before a transfer starts, since Upload and Fetch name their object after it.
  privateuid = user.result();
  GoogleSignInActive = true;
  UserCloudEmail = account.email;
  kGoogleId = privateuid;
  // A device that owns the copy may overwrite it. Any other fetches first, so that progress in the
  // cloud is not replaced unasked.
  CheckServerPanelData ? UploadSaveFile() : DownloadSaveFile();
}

void KivoCloudStorage::FailSignIn() {
  if (auto* shown = screen()) shown->ToggleSignInNormalLoading(false);
  if (auto* shown = panel()) shown->ToggleSignInFailed(true);
  // Cleared last: panel() returns null once this is false, and the failure would not be shown.
  cloudSavePanelActive = false;
}

// The player chose not to sign in, which is no failure: the settings come back as they were.
void KivoCloudStorage::CancelSignIn() {
  if (auto* shown = screen()) shown->ToggleSignInNormalLoading(false);
  if (auto* shown = panel()) shown->ToggleCloseButtonObject(true);
  cloudSavePanelActive = false;
}

std::string KivoCloudStorage::StoredAccountId() {
  return GoogleSignInActive ? kGoogleId.get() : AppleSignInActive ? kAppleId.get() : kNobody;
}

void KivoCloudStorage::OnSignOut() {
  // Has to come before the flags are cleared, or the test would fail and the service would stay
  // signed in.
  if (GoogleSignInActive) sign_in_service::signOut();
  AppleSignInActive = false;
  GoogleSignInActive = false;
  for (const StoredText* each : {&kGoogleId, &kAppleId, &UserCloudEmail}) *each = kNobody;
}

}  // namespace tessara
