#pragma once

#include "engine/fwd.h"
#include "rooms/format/room_file.h"

namespace tessara {

class SceneObject;

// Dresses two pillows to suit the couch that they lie on.
class DependencyManagerRoom1 : public Component {
 public:
  struct Side {
    Ref<SceneObject> pillow;
    RoomPillow tables;
  };
  Ref<SceneObject> mainPillow;  // the couch
  Side left, right;

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void Follow(const Side& side);
};

}  // namespace tessara
