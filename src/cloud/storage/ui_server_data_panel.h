#pragma once

#include "engine/fwd.h"

namespace tessara {

class UISettingsHandler;

// The device-versus-cloud panel.
class UIServerDataPanel : public Component {
 public:
  void OnInitialise(UISettingsHandler& settings);
  void OnEnterAnimation();
};

// On a hidden node over the settings.
inline UIServerDataPanel& buildServerDataPanel(Node& parent) {
  return parent.addFill("Device or cloud").hide().add<UIServerDataPanel>();
}

}  // namespace tessara
