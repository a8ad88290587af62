#include "rooms/furniture/secondary_scene_object.h"

#include "engine/ui/image.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/furniture/scene_object.h"
#include "rooms/room/images_library.h"

namespace tessara {

void SecondarySceneObject::onCreate() {
  myImage->setEnabled(false);
  UpdateObj();
}

// It also leaves with its main object, which is put away while the picker or a photograph needs a clear room.
void SecondarySceneObject::onFrame() { myImage->setEnabled(MainIsShowing()); }

bool SecondarySceneObject::MainIsShowing() const {
  const SceneObject& main = *mainSceneObject;
  return (main.Eligible() || main.Unlocked()) && main.myImage->activeAndEnabled();
}

void SecondarySceneObject::UpdateObj() {
  if (!MainIsShowing()) return;
  myImage->setEnabled(true);
  const int option = mainSceneObject->tempSelectedOption;
  if (!mainSceneObject->Unlocked() || !ImagesLibrary::instance || !isOption(option)) return;
  dressFurniture(*myImage, ImagesLibrary::GetSpriteByName(objName[option]), objPos[option]);
  replayFurnitureAnimation(node());
}

}  // namespace tessara
