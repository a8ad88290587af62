#pragma once

#include <string>

#include "core/state/stored.h"
#include "engine/fwd.h"

namespace tessara {

// The game's way to the key-value store, and the first object of a launch: it gives a new player the starting boosters
// and goes on to the menu. It also holds the panels of an account sync that has no service behind it.
class KivoPlayerPrefs : public Component {
 public:
  static inline Ref<KivoPlayerPrefs> instance;
  static constexpr bool playFabSignedIn = false;
  static inline bool conflictResolved = false;

  // Every write of a frame is saved at that frame's end.
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetString(std::string_view key, std::string value);
  // The file's name plays no part: a value lands under its plain key.
  static int GetIntFromFile(std::string_view key, std::string_view, int fallback = 0) { return GetInt(key, fallback); }
  static void SetIntToFile(std::string_view key, int value, std::string_view) { SetInt(key, value); }
  static std::string GetStringFromFile(std::string_view key, std::string_view, std::string_view fallback = "") {
    return GetString(key, fallback);
  }
  static void SetStringToFile(std::string_view key, std::string value, std::string_view) {
    SetString(key, std::move(value));
  }

  static constexpr StoredText facebookUserID{"facebookUserID"};
  static constexpr StoredText playFabUserID{"playFabUserID"};
  static constexpr StoredInt DataSynced{"DataSynced"};
  static constexpr StoredInt ShowinfoPopupAlways{"ShowinfoPopupAlways"};

  static void FacebookLogin() {}
  static void FacebookLogout() {}
  static void FacebookLoginWithoutPlayfab() {}
  static void UploadDeviceData() {}

  // One side of the conflict panel.
  struct Column {
    Ref<Text> dataText, levelText, coinsText, gemsText, roomText;
  };
  Ref<Node> infoPopup, startingLoading, conflictPanel, syncingDataPanel;
  Column localColumn, serverColumn;

  void Later();
  void Sync();
  void ToggleShowInfoPopupAlways(bool on) { ShowinfoPopupAlways = on ? 1 : 0; }
  void ShowInfoPopup(bool show) { infoPopup->setActive(show); }
  void ShowHideConflictPanel(bool show) { conflictPanel->setActive(show); }
  void KeepDeviceData();
  void KeepServerData();
  void Play();
  void CompareDeviceAndServerData();

 private:
  void onCreate() override;
  void onFirstFrame() override;
  Routine LoadMenu();
};

KivoPlayerPrefs& buildKivoPlayerPrefs(Node& root);

}  // namespace tessara
