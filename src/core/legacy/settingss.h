#pragma once

#include "engine/fwd.h"

namespace tessara {

// The older start menu's settings panel.
class Settingss : public Component {
 public:
  static inline Ref<Settingss> instance;
  Ref<Node> settingsPanel;
};

}  // namespace tessara
