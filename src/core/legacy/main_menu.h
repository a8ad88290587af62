#pragma once

#include "engine/fwd.h"

namespace tessara {

// The older start menu.
class MainMenu : public Component {
 public:
  static inline Ref<MainMenu> instance;
  Ref<Node> buttonsContainer;
};

}  // namespace tessara
