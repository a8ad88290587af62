#pragma once

#include <array>
#include <string>

#include "engine/fwd.h"

namespace tessara {

class SceneObject;

// Repeats another object's option elsewhere in the room: the second chair, the other curtain.
class SecondarySceneObject : public Component {
 public:
  Ref<SceneObject> mainSceneObject;
  Ref<Image> myImage;
  std::array<std::string, 3> objName;
  std::array<Vec2, 3> objPos;

  void UpdateObj();

 private:
  void onCreate() override;
  void onFrame() override;
  bool MainIsShowing() const;
};

}  // namespace tessara
