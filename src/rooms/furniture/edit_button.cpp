/*
 * Runs a furniture object's edit button and the bubble that pops out of it. PopInOut toggles the
 * bubble, and opening one closes those of the other buttons. OnClickEditButton hides the bubble
 * and moves on to the picker for the object.
 */
#include "rooms/furniture/edit_button.h"

#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "engine/prelude.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/room/open_room.h"
#include "rooms/screen/blueprints.h"

namespace tessara {
using namespace open_room;

void EditButton::onEnable() { myObj ? UpdateStatus() : setActive(false); }

void EditButton::UpdateStatus() {
  myImage->picture = myObj->Unlocked() ? unlockedSprite : lockedSprite;
  translatedName = myObj->NameLabel();
  myNameText->setText(translatedName);
}

void EditButton::PopInOut() {
  if (!screen().canClickEditButtons) return;
  // Reads and clears the flag in one step, so a call from OnClickEditButton is not logged as the
  // player's tap.
  const bool byPlayer = !std::exchange(editButtonClicked, false);
  if (!myObj->Unlocked()) {
    analytics().LogFirebaseEvent_ButtonTap("furniture.locked");
    analytics().LogFirebaseEvent_Impression("furniture.locked.panel");
    AudioManager::PlayOneShot(Sound::BUTTON);
    editDesign().ShowKeepUnlocking(translatedName);
    return;
  }
  if (byPlayer) analytics().LogFirebaseEvent_ButtonTap(isButtonOut ? "furniture.cancel" : "furniture.info");
  AudioManager::PlayOneShot(Sound::BUYPOP);
  if (std::exchange(isButtonOut, false))
    popBubbleIn(*buyButtonAnim);
  else
    PopOut();
}

void EditButton::PopOut() {
  popBubbleOut(*buyButtonAnim);
  // The bubble counts as out only after 0.15 s, so a tap before that pops it out again instead of
  // closing it.
  invoke("BuyButtonOut", 0.15, [this] { isButtonOut = true; });
  node().bringToFront();
  for (EditButton* other : scenes().findAll<EditButton>())
    if (other != this) other->ForcePopIN();
}

void EditButton::ForcePopIN() {
  if (isButtonOut) analytics().LogFirebaseEvent_ButtonTap("furniture.cancel");
  popBubbleIn(*buyButtonAnim);
  // Drops a pending BuyButtonOut, which would otherwise mark the closed bubble as out.
  cancelAllInvokes();
  isButtonOut = false;
}

void EditButton::HideBubble() {
  hideBubble(*buyButtonAnim);
  cancelAllInvokes();
  isButtonOut = false;
}

void EditButton::OnClickEditButton() {
  if (room().blueprint->activeSelf() || !myObj->Unlocked()) return;
  // Must be set before PopInOut, which consumes it.
  editButtonClicked = true;
  PopInOut();
  HideBubble();
  myObj->SelectObjectForEdit();
  picker().setActive(true);
  editDesign().isEditing = editDesign().isEditingWithEditDesign = true;
  editDesign().setActive(false);
  for (const auto& object : room().allObjects) object->ShowHideEditButton(false);
}

}  // namespace tessara
