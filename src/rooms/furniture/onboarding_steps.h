#pragma once

#include "analytics/analytics_handler.h"
#include "rooms/furniture/scene_object.h"
#include "rooms/room/game_manager.h"

namespace tessara {

// The three moments in the purchase of a new install's first furniture, each with its own onboarding event.
enum class PurchaseMoment { TagTapped, Bought, Confirmed };

inline void logPurchaseMoment(const SceneObject& object, PurchaseMoment moment) {
  static constexpr struct {
    int story;
    const char* displayName;
    int firstStep;
  } kPieces[] = {{2, "Clean up", 5},  {2, "Sofa", 7},         {2, "Coffee Table", 11}, {2, "Chandelier", 14},
                 {2, "Armchair", 17}, {2, "Round Table", 20}, {2, "Floor Lamp", 23},   {1, "Sofa 1", 30}};
  if (object.isCleanUpObject && moment == PurchaseMoment::Confirmed) return;
  for (const auto& piece : kPieces)
    if (piece.story == GameManager::instance->storyNumber && piece.displayName == object.displayName)
      analytics().LogFirebaseSubEvent_TutorialSubEvent(piece.firstStep + static_cast<int>(moment));
}

}  // namespace tessara
