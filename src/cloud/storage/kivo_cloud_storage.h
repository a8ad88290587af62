#pragma once

#include <memory>
#include <vector>

#include "core/state/stored.h"
#include "engine/fwd.h"
#include "platform/accounts.h"

namespace tessara {

class PlayerCloudData;
class UISettingsHandler;

// Keeps one copy of the player's state in the cloud for each account. A device that owns the copy backs itself up in
// silence; any other fetches it at sign-in and lets the player choose.
class KivoCloudStorage : public Component {
 public:
  static constexpr StoredFlag CheckServerPanelData{"CheckServerPanelData"};  // this device owns the cloud copy
  static constexpr StoredFlag GoogleSignInActive{"GoogleSignInActive"};
  static constexpr StoredFlag AppleSignInActive{"AppleSignInActive"};
  static constexpr StoredText UserCloudEmail{"UserEmail", "null"};

  // The silent backup: at start-up, and every few won levels.
  void OnInitialise() { UploadGameData(); }
  void UploadGameData();

  // For the settings panel, which registers itself here.
  Ref<UISettingsHandler> settingsHandler;
  void GoogleSignInFunction();
  void AppleSignInFunction() { BeginFromPanel(); }
  void DeleteProgressFunction();
  // The two answers of the device-versus-cloud panel.
  void BackupGameDataToServer();
  void SetServerDataToGameData();

  // The developer hooks: as the fixed test user, and as the current one.
  void UploadSaveGameTest();
  void DownloadSaveGameTest();
  void UploadCurrentUserTest() { UploadSaveFile(); }
  void DownloadCurrentUserTest() { DownloadSaveFile(); }
  void DeleteCurrentUserTest() { DeleteProgressFile(); }

 private:
  void onCreate() override;

  // The account (kivo_cloud_storage.cpp).
  Routine SignInSilently();
  Routine NormalSignIn();
  Routine CommonFirebaseAuth(Account account);
  void FailSignIn();
  void CancelSignIn();
  static std::string StoredAccountId();
  static void OnSignOut();

  // The transfers (cloud_transfers.cpp).
  void UploadSaveFile() { restart(upload, Upload()); }
  void DownloadSaveFile() { restart(fetch, Fetch()); }
  void DeleteProgressFile() { restart(deletion, Delete()); }
  Routine Upload();
  Routine Fetch();
  Routine Delete();
  void BeginTransfer();
  bool TakeFetchedRecord();
  void ForgetAccount();

  void BeginFromPanel();
  // The settings panel while it is open, and for panel() only if the running operation was started from it.
  UISettingsHandler* screen() const;
  UISettingsHandler* panel() const { return cloudSavePanelActive ? screen() : nullptr; }

  sign_in_service::Configuration configuration;
  std::string privateuid;
  std::shared_ptr<const PlayerCloudData> playerCloudData;  // of the last fetch
  std::vector<ServiceTask> puts;                           // a put runs on when its routine is stopped
  RoutineHandle signIn, authentication, upload, fetch, deletion;
  bool cloudSavePanelActive = false;
};

}  // namespace tessara
