#pragma once

#include "engine/fwd.h"

namespace tessara {

// The cloud save's service.
class KivoCloudStorage : public Component {
 public:
  void OnInitialise();
  void UploadGameData();
};

}  // namespace tessara
