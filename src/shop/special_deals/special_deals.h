#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// The special deals' service.
class SpecialDeals : public Component {
 public:
  static inline Ref<SpecialDeals> instance;

  std::string status;  // the running deal's countdown
  bool DealPanelWillShowUp = false;
  void ProcessDeals();
};

}  // namespace tessara
