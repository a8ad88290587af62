#pragma once

#include <string>

#include "core/state/stored.h"
#include "engine/fwd.h"

namespace tessara {

class DontDestroy;
namespace theme {
class Toggle;
}

// The developer panel, which only test builds have.
class Cheats : public Component {
 public:
  static inline Ref<Cheats> instance;
  static constexpr StoredInt UnlockedBuild{"UnlockedBuild"};

  Ref<Text> rewardedText, interstitalText;
  Ref<Node> cheatPanel, resetPanel;
  Ref<theme::Toggle> unlockToggle;
  bool isUnlockedBuild = false;  // every story is open
  bool isCheatsOn = false;       // the panel is open

  void ToggleUnlockBuild();
  void ToggleCheats();
  void UpdateAdSequence();

  // The translators' sheet, tried out without a new build.
  void DownloadCSV() { restart(download, DownloadSheet()); }
  void Load();
  static void Save(const std::string& sheet);
  static void UseLocalizationCSV(const std::string& sheet);
  void UpdateLocalization() {}

 private:
  void onCreate() override;
  void onFirstFrame() override;
  Routine DownloadSheet();

  RoutineHandle download;
};

// Gives the hub its developer button and panel, and the template of the debug console.
void buildDeveloperTools(DontDestroy& hub);

}  // namespace tessara
