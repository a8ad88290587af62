#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

class SceneObject;

// What the scripted rooms have in common.
class RoomFlow : public Component {
 public:
  std::vector<Ref<Node>> characters;

  void ShowUI();
  // Pops a price tag's bubble out or in, and tells which.
  static bool ShowHideButtonPop(Animator& pop);
  static bool ScreenIsFourByThree();

 protected:
  void PlaceCharacters();
};

// A room whose dirt is cleaned, permission bought and wall knocked down before its couch goes on offer.
class Scene1Flow : public RoomFlow {
 public:
  static constexpr int kDirtPrice = 300, kLetterPrice = 200, kWallPrice = 350;

  Ref<Node> dirt, cleanRoomBG;  // the latter is the wall
  Ref<Node> msg, msg1, msg2, msg3, permissionLetter, permissionLetterAnimated, playTutorial;
  Ref<Node> demolishedWall;  // holds the letter's price tag, and then the wall's
  Ref<Node> letterPurchaseButton, demolishedWallPurchaseButton, demolitionWallCoins;
  Ref<Animator> demolishWallPop;
  Ref<Node> demolishWallParticleSpawn, cleanDirtParticleSpawn, cleanDirtParticleSpawn1;
  Ref<Text> coinsTutorialText1, coinsTutorialText2;
  std::vector<Ref<Component>> priceTagPulses;  // of the dirt, the letter and the wall
  Ref<SceneObject> couch;

  void ShowHideButtonPop(Animator& pop);
  void CleanDirt();
  void OkayOnLetter();
  void PurchaseLetter2();
  void PopDemolitionWallButton();
  void UnlockDemolishedWall();
  void NextOnMsg3();
  void ShowAnimatedTutorial();
  void HideBottomPanel2();

 private:
  void onFirstFrame() override;
  void CompleteStep(const char* key, int price);
  void ShowPriceTags();
  Routine RemoveDirt();
  void CreateParticles(const Node& place);
  void ShowCouchPrice();
  void ShowTutorialPanel();
};

// The event room, with its opening story and a bed that is offered for event coins.
class Event1Flow : public RoomFlow {
 public:
  Ref<Node> story1, bedPurchaseButton, crappyBed, crappyFireplace, eventStats;
  Ref<SceneObject> bed;
  Ref<Image> fireplace;
  std::string bgMusicEvent;

  void BedPurchased();
  void HideStory();
  void ShowEventStats();

 private:
  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace tessara
