#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// The registry of downloadable rooms.
class AssetBundleGUI : public Component {
 public:
  static inline Ref<AssetBundleGUI> instance;

  bool IsAssetBundleAvailable(const std::string& name) const;
  // The room's bundle, at its version, is in the bundle cache.
  bool IsRoomCached(const std::string& name) const;
  void SelectRoomToDownload(const std::string& room);
  void StartRoom();
};

}  // namespace tessara
