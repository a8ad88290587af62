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
    int steps[3];  // by moment; 0 for none
  } kPieces[] = {{2, "Clean up", {5, 6, 0}},      {2, "Sofa", {7, 8, 10}},       {2, "Coffee Table", {11, 12, 13}},
                 {2, "Chandelier", {14, 15, 16}}, {2, "Armchair", {17, 18, 19}}, {2, "Round Table", {20, 21, 22}},
                 {2, "Floor Lamp", {23, 24, 25}}, {1, "Sofa 1", {30, 31, 32}}};
  for (const auto& piece : kPieces)
    if (piece.story == GameManager::instance->storyNumber && piece.displayName == object.displayName)
      analytics().LogFirebaseSubEvent_TutorialSubEvent(piece.steps[static_cast<int>(moment)]);
}

}  // namespace tessara
