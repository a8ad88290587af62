#pragma once

#include "engine/fwd.h"

namespace tessara {

// The panel that shows and sells the piggy bank.
class UIPiggyBankHandler : public Component {
 public:
  void OnEnterAnimation();
  void OnInitialise();
};

// Closed at first.
UIPiggyBankHandler& buildPiggyBankPanel(Node& parent);

}  // namespace tessara
