#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

class SceneObject;

// An object's marker in edit-design mode. A tap pops its bubble out, and a tap on that opens the option picker.
class EditButton : public Component {
 public:
  Ref<SceneObject> myObj;
  std::string lockedSprite, unlockedSprite;
  Ref<Image> myImage;
  Ref<Text> myNameText;
  Ref<Animator> buyButtonAnim;
  bool isButtonOut = false;

  void PopInOut();
  void ForcePopIN();
  void HideBubble();
  void OnClickEditButton();

 private:
  void onEnable() override;
  void UpdateStatus();
  void PopOut();

  std::string translatedName;
  bool editButtonClicked = false;
};

// The template "EditButton", drawn at five times the size at which it is shown.
void buildEditButton(Node& node, SceneObject& object);

}  // namespace tessara
