#pragma once

#include "analytics/analytics_handler.h"

namespace tessara {

// Keeps one of a room's two furniture sets, before any of their objects has a first frame.
class Story2FurnitureForceUpdate : public Component {
 public:
  Ref<Node> story2Normal, story2Version_2_7_1;

  static bool KeepsVariantSet() { return analytics()._version_2_7_1; }

 private:
  void onCreate() override {
    (KeepsVariantSet() ? story2Normal : story2Version_2_7_1)->destroy();
    (KeepsVariantSet() ? story2Version_2_7_1 : story2Normal)->setActive(true);
  }
};

}  // namespace tessara
