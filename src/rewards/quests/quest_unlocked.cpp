/*
 * Runs the quest announcement: the first frame flags the animation as active on the room's screen,
 * if there is one, and Exit clears the flag, records the announcement as shown and unloads the
 * scene.
 */
#include "rewards/quests/quest_unlocked.h"

#include "analytics/analytics_handler.h"
#include "engine/scene/scenes.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/screen/ui_manager.h"

namespace tessara {

void QuestUnlocked::onFirstFrame() {
  if (auto& room = UIManager::instance) {
    room->questAnimationActive = true;
    room->questsNotification->setActive(true);
  }
  analytics().LogFirebaseEvent_Impression("quest.unlock.anim.panel", true, /*skip=*/true);
}

void QuestUnlocked::Exit() {
  analytics().LogFirebaseEvent_ButtonTap("quest.unlock.anim.panel.taptocontinue", /*skip=*/true);
  if (auto& room = UIManager::instance) room->questAnimationActive = false;
  QuestManager::ShowedQuestUnlock = 1;
  // Comes last, as this component lives in the scene it unloads.
  scenes().unload(node().scene());
}

}  // namespace tessara
