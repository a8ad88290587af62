#pragma once

#include "engine/fwd.h"

namespace tessara {

// Makes the scroll view on its node come to rest on one of its evenly spaced screens.
class SnappingRow : public Component {
 public:
  SnappingRow(int screens, float pitch) : screens_(screens), pitch_(pitch) {}

  void GoToScreen(int screen);

 private:
  void onCreate() override;

  int screens_;
  float pitch_;
};

}  // namespace tessara
