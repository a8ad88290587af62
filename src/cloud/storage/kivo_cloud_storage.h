#pragma once

#include "engine/fwd.h"

namespace tessara {

// The cloud save's service.
class KivoCloudStorage : public Component {
 public:
  void OnInitialise();
  void UploadGameData();
};

// Adds the service, with its panels, under the hub.
inline KivoCloudStorage& buildCloudStorage(Node& hub) { return hub.add<KivoCloudStorage>(); }

}  // namespace tessara
