#pragma once

#include "engine/fwd.h"
#include "word/levels/level_set.h"

namespace tessara {

// The object of the scene "LevelBundle": hands the mounted bundle's lists to the catalogue, and goes.
class LevelBundleHandler : public Component {
 public:
  LevelSet levels;

 private:
  void onCreate() override;
};

}  // namespace tessara
