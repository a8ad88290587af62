#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/state/enums.h"
#include "engine/fwd.h"
#include "rooms/room/stored_number.h"

namespace tessara {

class Blueprints;
class SceneObject;

// The spine of a room scene: its story, reward and stored progress, the selected object, and the rule that keeps
// furniture on offer. It loads the scene "HUD" over the room.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> instance;

  explicit GameManager(int story);

  const int storyNumber;
  const StoredNumber Rewarded, LevelComplete, RewardAvailable;
  bool RewardPending() const { return Rewarded != 1 && RewardAvailable == 1; }

  int totalNumOfObjectsToBeUnlocked = 0;
  int totalUnlockedObjects = 0;  // counted afresh on every visit
  std::vector<Ref<SceneObject>> allObjects;

  Ref<SceneObject> currentSelectedObject;
  std::array<std::string, 3> currentOptions;
  std::array<Vec2, 3> positionOptions;

  ERewardType rewardType = ERewardType::Gems;
  int rewardAmount = 1;
  int rewardTimeInSec = 0;

  // Terms.
  std::string characterNameStoryKey = "StoryPanel/story1CharacterName", StoryGiftKey = "StoryPanel/storyGift";
  std::string levelEndStory, levelEndRewardStory;
  // Pictures; the last may be empty.
  std::string characterNormalFace, characterHappyFace, character2HappyFace;
  Ref<Animator> newRoom;      // the before-and-after sequence
  Ref<Blueprints> blueprint;  // only carries the drawing

  void ShowOptionButtons(const std::array<std::string, 3>& images, const std::array<Vec2, 3>& positions);
  void CheckIfNoPurchaseButton();
  // Whether the coins pay for a piece that the room offers, or is about to offer as its first. A room that has not
  // yet gathered its pieces is given the benefit of the doubt.
  bool CanPayForAPiece() const;

 private:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void TakeRoomReward();
  void CheckOffersLater();
};

}  // namespace tessara
