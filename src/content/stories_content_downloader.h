#pragma once

#include "engine/fwd.h"

namespace tessara {

// The hook for a bundle of story cards. The cards are built in, so there is nothing for it to fetch.
class StoriesContentDownloader : public Component {
 public:
  static inline Ref<StoriesContentDownloader> instance;

  void StartDownload(int /*bundleVersion*/) {}
  void StopDownload() { stopAllRoutines(); }

 private:
  void onCreate() override { instance = this; }
};

}  // namespace tessara
