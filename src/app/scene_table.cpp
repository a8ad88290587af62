/*
 * Maps scene names to the functions that build them, for whatever loads scenes by name. No scene
 * is built here: the table just holds the builders, and each is handed a root node when its scene
 * is wanted. Test builds get a few more entries than others.
 */
#include "app/scene_table.h"

#include "app/gallery_scene.h"
#include "app/intro_scene.h"
#include "cloud/cross_promotion/more_games_panels.h"
#include "cloud/rate_us/rate_your_app.h"
#include "content/content_scene.h"
#include "core/developer/score_calculator.h"
#include "core/hub/hub_scenes.h"
#include "core/language/language_pickers.h"
#include "core/legacy/chapters.h"
#include "core/legacy/main_menu.h"
#include "core/legacy/settingss.h"
#include "core/menu/menu_manager.h"
#include "core/settings/ui_settings_handler.h"
#include "engine/scene/scenes.h"
#include "rewards/achievements/achievement_screen_obj.h"
#include "rewards/events/event_select_button.h"
#include "rewards/events/ui.h"
#include "rewards/quests/quest_scene.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rooms/legacy/level_select.h"
#include "rooms/room/room_scene.h"
#include "rooms/screen/hud_scene.h"
#include "shop/shop_scenes.h"
#include "word/game/puzzle_scene.h"
#include "word/legacy/older_game_scene.h"
#include "word/levels/levels_scene.h"
#include "word/screen/game_scene.h"

namespace tessara {

SceneTable makeSceneTable(bool testBuild) {
  SceneTable table;
  // The strings are the names that loading code uses, such as loadAdditive("Settings"), so a name
  // changed here must change there too.
  table.fixed["Intro"] = buildIntroScene;
  table.fixed["CloudEmptyScene"] = buildCloudEmptyScene;
  table.fixed["Store"] = buildStoreScene;
  table.fixed["SpecialDeal"] = buildSpecialDealScene;
  table.fixed["Loading"] = buildLoadingScene;
  table.fixed["Menu"] = buildMenuScene;
  table.fixed["Settings"] = buildSettingsScene;
  table.fixed["Language"] = buildLanguageScene;
  // One name covers two panels: the builder picks the older or the newer one by whether the older
  // settings are present.
  table.fixed["MoreGames"] = buildMoreGamesScene;
  table.fixed["RateApp"] = buildRateAppScene;
  table.fixed["Game"] = buildGameScene;
  table.fixed["LevelBundle"] = buildLevelBundleScene;
  table.fixed["TimerReward"] = buildTimerRewardScene;
  table.fixed["HUD"] = buildHudScene;
  // This builder has a field of its own instead of a name, as rooms are described by data and not
  // by one function each.
  table.fromData = roomSceneBuilder;
  table.fixed["Quests"] = buildQuestsScene;
  table.fixed["QuestUnlocked"] = buildQuestUnlockedScene;
  table.fixed["EventsUI"] = buildLiveEventScene;
  table.fixed["Events"] = buildEventsScene;
  table.fixed["Achievements"] = buildAchievementsScene;
  table.fixed["OlderMenu"] = buildOlderMenuScene;
  table.fixed["OlderSettings"] = buildOlderSettingsScene;
  table.fixed["OlderLanguage"] = buildOlderLanguageScene;
  // Chapters 1 to 8 and the Christmas one share a builder. The number is captured by value, since
  // the loop variable is gone by the time a scene is built; chapterSceneName gives the key, so
  // code that loads a chapter should get its name from there.
  for (const int chapter : {1, 2, 3, 4, 5, 6, 7, 8, kChristmasChapter})
    table.fixed[chapterSceneName(chapter)] = [chapter](Node& root) { buildChapterScene(root, chapter); };
  // Entries below this line exist in test builds alone. A scene that players must reach belongs
  // above it, and code that runs in other builds cannot count on these names.
  if (!testBuild) return table;

  table.fixed["RoomBundleTest"] = buildRoomBundleTestScene;
  table.fixed["Downloads"] = buildDownloadsScene;
  table.fixed["DownloadOneRoom"] = buildDownloadOneRoomScene;
  table.fixed["ScoreCalculator"] = buildScoreCalculatorScene;
  table.fixed["DealsDemo"] = buildDealsDemoScene;
  table.fixed["Gallery"] = buildGalleryScene;
  table.fixed["OlderGame"] = buildOlderGameScene;
  table.fixed["LevelAuthoring"] = buildLevelAuthoringScene;

  return table;
}

}  // namespace tessara
