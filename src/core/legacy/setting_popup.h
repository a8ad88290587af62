#pragma once

#include "core/framework/singleton_component.h"

namespace tessara {

// The word game's older settings popup.
class SettingPopup : public SingletonComponent<SettingPopup> {
 public:
  // Closes it, and shows the saved record's sound and music states.
  void Reload();
};

}  // namespace tessara
