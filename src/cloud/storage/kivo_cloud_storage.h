#pragma once

#include "engine/fwd.h"
#include "core/state/stored.h"

namespace tessara {

class UISettingsHandler;

// The cloud save's service.
class KivoCloudStorage : public Component {
 public:
  void OnInitialise();
  void UploadGameData();

  static constexpr StoredFlag CheckServerPanelData{"CheckServerPanelData"};
  static constexpr StoredFlag GoogleSignInActive{"GoogleSignInActive"};
  static constexpr StoredFlag AppleSignInActive{"AppleSignInActive"};
  static constexpr StoredText UserCloudEmail{"UserEmail", "null"};

  // For the settings panel, which registers itself here.
  Ref<UISettingsHandler> settingsHandler;
  void GoogleSignInFunction();
  void AppleSignInFunction();
  void DeleteProgressFunction();
  // Its developer hooks: as the fixed test user, and as the current one.
  void UploadSaveGameTest();
  void DownloadSaveGameTest();
  void UploadCurrentUserTest();
  void DownloadCurrentUserTest();
  void DeleteCurrentUserTest();
};

// Adds the service, with its panels, under the hub.
inline KivoCloudStorage& buildCloudStorage(Node& hub) { return hub.add<KivoCloudStorage>(); }

}  // namespace tessara
