#pragma once

#include "engine/fwd.h"

namespace tessara {

// The free-gems panel.
class UIOfferwall : public Component {
 public:
  void UpdateGemsText();
  void OnEnterAnimation();
};

// Closed at first.
UIOfferwall& buildOfferwall(Node& parent);

}  // namespace tessara
