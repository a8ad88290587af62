/*
 * Fills the start scene with the title and the long-lived services, all under the one root that is
 * passed in. Some services are components put on a named child here, and the rest come from the
 * build function of their own area. The stored preferences come first and the hub next, ahead of
 * the shop, analytics, level, room, quest and event services.
 */
#include "app/intro_scene.h"

#include "analytics/analytics_scene.h"
#include "cloud/leaderboard/leaderboard_manager.h"
#include "cloud/reminders/kivo_notification_handler.h"
#include "content/content_scene.h"
#include "core/audio/audio_manager.h"
#include "core/developer/update_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/hub_scenes.h"
#include "core/hub/scene_flow.h"
#include "core/state/kivo_player_prefs.h"
#include "rewards/events/dynamic_events.h"
#include "rewards/quests/quest_scene.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rewards/welcome_back/return_users_gift.h"
#include "rooms/reward_tables/room_rewards_manager.h"
#include "shop/shop_scenes.h"
#include "word/levels/levels_scene.h"
#include "word/lives/energy_manager.h"

namespace tessara {

void buildIntroScene(Node& root) {
  // The right side of an assignment is evaluated first, so the title cover is built before Intro
  // is added to the root.
  root.add<Intro>().titleObject = buildTitleCover(root);

  // They are created in this order. The hub must class the install as new or old before anything counts the launch.
  buildKivoPlayerPrefs(root);
  buildHub(root);
  root.addChild("AudioManager").add<AudioManager>();
  buildShopRoots(root);
  buildAnalyticsRoots(root);
  buildUpdateManager(root);
  buildEnergyManager(root);
  root.addChild("NotificationHandler").add<KivoNotificationHandler>();
  root.addChild("Leaderboard").add<LeaderboardManager>();
  buildLevelCatalogue(root);
  buildContentRoots(root);
  buildRoomRewardManagers(root);
  buildTimerBaseRewardHandler(root);
  buildQuestManager(root);
  buildReturnUsersGift(root);
  buildEventServices(root);
}

}  // namespace tessara
