#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// The overlay that shows the drawing of the finished room.
class Blueprints : public Component {
 public:
  Ref<Image> blueprintImage;
  Ref<Node> continueButton;

  void ShowHideBlueprint(bool show);
  std::string GetBlueprintSprite() const;
  void SetBlueprintSprite(const std::string& picture);

 private:
  void onFirstFrame() override;
  void onFrame() override;
  void Deactivate();
};

}  // namespace tessara
