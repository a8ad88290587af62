#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "rooms/room/stored_number.h"

namespace tessara {

class EditButton;
class SecondarySceneObject;
class UnlockButton;

// One piece of furniture, or one clean-up step: bought with coins, then dressed in one of three options. Its node sits
// in a container that stands at the option's place.
class SceneObject : public Component {
 public:
  explicit SceneObject(const std::string& name);

  const std::string objectName;
  const StoredNumber isUnlocked, optionsSelected, isEligibleToUnlock;
  bool Unlocked() const { return isUnlocked == 1; }
  bool Eligible() const { return isEligibleToUnlock == 1; }
  // optionsSelected, or 0 when that is no option.
  int StoredOption() const;

  std::string displayName, eventName;
  int costToUnlock = 0;  // with the surcharge, once it is on offer
  bool isFirstObject = false, isCleanUpObject = false, isUnlockedByDefault = false;
  bool makeDependencyEligibleOnlyIfUnlocked = false, dontCreateUnlockButton = false, dontCountObj = false;
  std::array<std::string, 3> optionsImages;
  std::array<Vec2, 3> positions;
  std::vector<Ref<SceneObject>> dependencies, preRequisites;
  Ref<SceneObject> otherSelectObject;
  Ref<SecondarySceneObject> secondaryObj;
  Ref<Image> myImage;
  Ref<Button> myButton;
  Ref<Node> dummy, myCrappyObject;
  std::vector<Ref<Node>> particleSpawnPoints;

  int tempSelectedOption = -1;  // the option that is showing
  bool JustUnlocked = false;
  Ref<Node> unlockButton;
  Ref<UnlockButton> unlockButtonElement;
  Ref<EditButton> editButton;

  // In the player's language.
  std::string NameLabel() const;
  bool IsBonusFurniture() const;
  // Where its buttons stand.
  Node& ButtonSpot() const { return node().child(0); }
  // Shows a picture on the object and its container, at that place.
  void Dress(const std::string& picture, Vec2 position);

  void ShowOutLine();
  void MakeDependenciesEligible();
  // Makes those of its dependencies eligible that are not; for a piece bought.
  void RestoreDependentsEligibility();
  void SelectObject();
  void SelectObjectForEdit();
  void UnlockThisObject();
  void ShowHideEditButton(bool show);
  void CreateParticles();
  void Animate();
  void UpdateSecondary();

 private:
  void onFirstFrame() override;
  void onFrame() override;
  Node& MakeButton(const char* verb, float scale, void (*build)(Node&, SceneObject&));
  void MakeEditButton();
  void MakeUnlockButton();
  void Conceal();
  void ApplySurcharge();

  void SelectByTap();
  void SelectObjectWithoutAnimation();
  void BecomeSelected();

  void Pay();
  void RecordBonus();
  void SaveDataDelayed();
  Routine UnlockRoutine();
  void OfferBonus();

  int onStartCost = 0;
  bool justpurchased = false;
};

}  // namespace tessara
