/*
 * Dresses two pillows by polling the couch every frame, so nothing has to tell them that its
 * option or its visibility has changed.
 */
#include "rooms/scripted/pillows.h"

#include "engine/prelude.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/furniture/scene_object.h"

namespace tessara {

void DependencyManagerRoom1::onFirstFrame() {
  for (const Side* side : {&left, &right})
    if (const auto& button = side->pillow->unlockButton) button->setWorldPosition(kOutOfSight);
}

void DependencyManagerRoom1::onFrame() {
  Follow(left);
  Follow(right);
}

void DependencyManagerRoom1::Follow(const Side& side) {
  SceneObject& pillow = *side.pillow;
  // They come and go with the couch, or they would hang in the air.
  const bool couchShowing = mainPillow->myImage->activeAndEnabled();
  pillow.myImage->setEnabled(couchShowing);
  pillow.myButton->setInteractable(couchShowing);

  const int couchOption = mainPillow->tempSelectedOption;
  // The couch's option is an index into onCouch only once the couch is unlocked, so an invalid one
  // stops the work only then. Before that the pillow's own option is enough to pick from
  // onOutline.
  if (!isOption(pillow.tempSelectedOption) || (mainPillow->Unlocked() && !isOption(couchOption))) return;
  const RoomOptions& table = mainPillow->Unlocked() ? side.tables.onCouch[couchOption] : side.tables.onOutline;
  const RoomPicture& look = table[pillow.tempSelectedOption];
  pillow.Dress(look.picture, look.position);
}

}  // namespace tessara
