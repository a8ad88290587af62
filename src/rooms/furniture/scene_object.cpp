// How a furniture object is shown, offered and selected.
#include "rooms/furniture/scene_object.h"

#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "rewards/surcharge/level_end_rewards_manager.h"
#include "rooms/furniture/edit_button.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/furniture/secondary_scene_object.h"
#include "rooms/reward_tables/furniture_reward_handler.h"
#include "rooms/room/images_library.h"
#include "rooms/room/open_room.h"

namespace tessara {
using namespace open_room;

// The name is the storage key of the purchase flag, and the other two keys add a suffix to it, so
// two pieces with one name would share their progress.
SceneObject::SceneObject(const std::string& name)
    : objectName(name), isUnlocked(name), optionsSelected(name + "_option"), isEligibleToUnlock(name + "_canUnlock") {}

int SceneObject::StoredOption() const { return isOption(optionsSelected) ? optionsSelected : 0; }

std::string SceneObject::NameLabel() const {
  // In story 2 a piece displayed as "Sofa" looks up the key "Room2/Sofa".
  return DontDestroy::Translate(fmt::format("Room{}/{}", room().storyNumber, trim(displayName)));
}

bool SceneObject::IsBonusFurniture() const {
  const auto& bonuses = FurnitureRewardHandler::instance;
  return bonuses && bonuses->CheckIfRewardFurniture(objectName);
}

void SceneObject::Dress(const std::string& picture, Vec2 position) { dressFurniture(*myImage, picture, position); }

void SceneObject::onFirstFrame() {
  // Keeps the price without surcharge, which ApplySurcharge starts from each time.
  onStartCost = costToUnlock;
  if (!isCleanUpObject) MakeEditButton();
  if (Unlocked()) {
    if (!dontCountObj) ++room().totalUnlockedObjects;
    tempSelectedOption = StoredOption();
    Dress(ImagesLibrary::GetSpriteByName(optionsImages[tempSelectedOption]), positions[tempSelectedOption]);
    if (dummy) dummy->setActive(false);
    if (myCrappyObject) myCrappyObject->setActive(false);
  } else {
    MakeUnlockButton();
  }
  // These flags are set after the branch above, so on the first visit such a piece still takes the
  // unbought path, and this method dresses it only from the next visit on.
  if (isUnlockedByDefault) {
    isEligibleToUnlock = 1;
    isUnlocked = 1;
  }
  if (Eligible() || Unlocked()) ShowOutLine();
  UpdateSecondary();
  // Runs last so that it overrides what was shown above, even for a piece that is unlocked. Only
  // the first prerequisite counts here, while ShowOutLine needs all of them.
  if (!preRequisites.empty() && !preRequisites.front()->Unlocked()) Conceal();
}

void SceneObject::onFrame() {
  // ShowOutLine may have returned early because the options panel was open or a prerequisite was
  // unbought, so each press tries again.
  if (input().pressed() && !preRequisites.empty() && !Unlocked() && Eligible()) ShowOutLine();
  if (input().keyPressed("P")) {
    preRequisites.clear();
    MakeDependenciesEligible();
  }
}

Node& SceneObject::MakeButton(const char* verb, float scale, void (*build)(Node&, SceneObject&)) {
  return node().instantiate(fmt::format("{} {}", verb, trim(displayName)), [&](Node& button) {
    button.position = ButtonSpot().position;
    // Must be set before build runs, because lifeSize divides by it: a button at 0.2 gets an inner
    // node at 5, one at 0.5 an inner node at 2.
    button.setScale(scale);
    build(button, *this);
  });
}

void SceneObject::MakeEditButton() {
  Node& button = MakeButton("Edit", 0.2f, buildEditButton);
  button.setParent(*node().parent()->parent());
  editButton = button.require<EditButton>();
}

void SceneObject::MakeUnlockButton() {
  unlockButton = MakeButton("Unlock", 0.5f, buildUnlockButton);
  // One level lower than the edit button; UnlockButton's own first frame lifts it to the same
  // parent.
  unlockButton->setParent(*node().parent());
  unlockButtonElement = unlockButton->require<UnlockButton>();
  // Has to be set before the button's first frame, which reads it to show or hide the bonus
  // decoration.
  unlockButtonElement->hasReward = IsBonusFurniture();
  // The button is still made, only far away, because Pay and ApplySurcharge use it without a null
  // check.
  if (dontCreateUnlockButton) unlockButton->position = kOutOfSight;
  if (!Eligible()) Conceal();
  // Comes after Conceal has hidden the piece; now that it is eligible, the ShowOutLine call later
  // in onFirstFrame brings the image back.
  if (isFirstObject) {
    isEligibleToUnlock = 1;
    unlockButton->setActive(true);
  }
}

void SceneObject::Conceal() {
  if (unlockButton) unlockButton->setActive(false);
  myImage->setEnabled(false);
  myButton->setInteractable(false);
}

void SceneObject::ShowOutLine() {
  if (UIManager::instance && screen().optionsPanel->activeSelf()) return;
  for (const auto& needed : preRequisites)
    if (!needed->Unlocked()) return;
  // An unbought piece shows its own picture only if it has no myCrappyObject, which otherwise
  // stands there until Pay removes it.
  myImage->setEnabled(Unlocked() || !myCrappyObject);
  myButton->setInteractable(true);
  // An object can be made eligible before its own first frame has given it a button.
  if (Unlocked() || !Eligible() || !unlockButton) return;
  ApplySurcharge();
  unlockButton->setActive(true);
}

void SceneObject::ApplySurcharge() {
  const auto& surcharges = LevelEndRewardsManager::instance;
  if (!surcharges) return;
  surcharges->AddFurniture(room().storyNumber, objectName);
  const int surcharge = surcharges->GetAddOnCost(room().storyNumber, objectName);
  // Worked out from the starting price, so repeated calls do not pile up: 500 with a surcharge of
  // 50 gives 550 every time. ShowPrice reads the result and must follow.
  costToUnlock = onStartCost + surcharge;
  unlockButtonElement->ShowPrice();
  logDebug("Instantiate Unlock Button : --- {} {} {}", costToUnlock, onStartCost, surcharge);
}

// Buying a piece makes the pieces that follow it eligible, for good; a damaged save may hold their flags as something
// other than 1.
void SceneObject::RestoreDependentsEligibility() {
  for (const auto& next : dependencies)
    if (!next->Eligible()) {
      next->isEligibleToUnlock = 1;
      next->ShowOutLine();
    }
}

void SceneObject::MakeDependenciesEligible() {
  // Without this flag, the pieces that follow become eligible even while this one is unbought;
  // their own prerequisites still decide in ShowOutLine whether they appear.
  if (makeDependencyEligibleOnlyIfUnlocked && !Unlocked()) return;
  for (const auto& next : dependencies) {
    next->isEligibleToUnlock = 1;
    next->ShowOutLine();
  }
}

void SceneObject::SelectObject() {
  if (hud().activeSelf()) SelectByTap();
}

void SceneObject::SelectObjectForEdit() {
  if (!Unlocked() || !(hud().activeSelf() || editDesign().activeSelf())) return;
  (otherSelectObject && otherSelectObject->Unlocked() ? *otherSelectObject : *this).SelectByTap();
}

void SceneObject::SelectByTap() {
  // Read before the calls below, so that the last line goes by the picker's state at the moment of
  // the tap.
  const bool pickerWasAbsent = !picker().activeSelf();
  picker().ShowHideCancelButton(true);
  if (!screen().allowBuyItem || !Unlocked()) return;
  if (!GameConstants::dontPlayUnlockSounds) AudioManager::PlayOneShot(Sound::FURNITURE_CLICK);
  Animate();
  BecomeSelected();
  // The exchange comes first in the condition, so the first tap that gets here clears the flag for
  // any piece, and a bonus piece takes the gift's path once per purchase.
  if (std::exchange(justpurchased, false) && IsBonusFurniture()) {
    // The gift takes the screen first.
    screen().optionsPanel->setActive(false);
    screen().mainHUD->setActive(false);
  } else {
    screen().ShowSelectOptions();
  }
  UpdateSecondary();
  if (pickerWasAbsent) screen().SelectImageForCurrentObject(StoredOption());
}

void SceneObject::SelectObjectWithoutAnimation() {
  picker().ShowHideCancelButton(false);
  BecomeSelected();
  if (!IsBonusFurniture()) screen().ShowSelectOptions();
  UpdateSecondary();
}

void SceneObject::BecomeSelected() {
  // Tapping the selected piece again keeps the picture recorded when it was first selected, and
  // does not count as a new selection.
  if (room().currentSelectedObject.get() != this) {
    screen().oldSelectedOption = myImage->picture;
    screen().selectingNewObject = true;
  }
  room().currentSelectedObject = this;
  // Only the flags are set here; ShowOutLine, called elsewhere, makes those pieces visible.
  for (const auto& next : dependencies) next->isEligibleToUnlock = 1;
  room().ShowOptionButtons(optionsImages, positions);
}

void SceneObject::ShowHideEditButton(bool show) {
  // Pillows have nothing to show, and so nothing to restyle, until their couch is there.
  const bool absent = isUnlockedByDefault && (!myImage->enabled() || myImage->picture.empty());
  // A clean-up step has no edit button.
  if (editButton) editButton->setActive(show && !absent);
}

void SceneObject::CreateParticles() {
  for (const auto& point : particleSpawnPoints) sparkleAt(*point);
}

void SceneObject::Animate() { replayFurnitureAnimation(node()); }

void SceneObject::UpdateSecondary() {
  if (secondaryObj) secondaryObj->UpdateObj();
}

}  // namespace tessara
