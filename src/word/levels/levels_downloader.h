#pragma once

#include <memory>

#include "engine/fwd.h"

namespace tessara {

class Bundle;

// The older loader of the level bundle, from a fixed address and by version number.
class LevelsDownloader : public Component {
 public:
  static inline Ref<LevelsDownloader> instance;

  std::string levelsUrl;
  bool downloadedForTheSession = false;
  bool downloadDone = false;

  void StartDownload(int bundleVersion, bool updateVersion);
  void StopDownload() { download_.stop(); }
  void UpdateLevels();
  void UnloadBundle() { bundle_.reset(); }

 private:
  void onCreate() override;
  void onFirstFrame() override { start(Begin()); }
  Routine Begin();
  Routine Download(int bundleVersion, bool updateVersion);

  std::shared_ptr<Bundle> bundle_;
  RoutineHandle download_;
};

}  // namespace tessara
