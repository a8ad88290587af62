#include "core/hub/scene_flow.h"

#include "core/language/language_pickers.h"
#include "core/state/game_constants.h"
#include "core/state/kivo_player_prefs.h"
#include "engine/base/strings.h"
#include "engine/io/bundle_cache.h"
#include "engine/io/resources.h"
#include "engine/prelude.h"
#include "platform/settings.h"

namespace tessara {
namespace {

// A root goes when its name contains one of these.
constexpr const char* kRestartedRoots[] = {
    "SpecialDealManager", "ReturningRewardCanvas", "FurnitureReward", "EnergyManager",      "NotificationHandler",
    "DailyBonusManager",  "Qeust Manager Canvas",  "DDHandler",       "IngameDebugConsole", "AudioManager",
    "DynamicEvents",      "EventsManager",         "Leaderboard",     "DealsManager",       "Canvas Asset Bundle"};

}  // namespace

void Intro::onFirstFrame() {
  titleObject->setActive(GameConstants::TutorialStep <= 0);
  start(GoToMenu());
}

Routine Intro::GoToMenu() {
  co_await seconds(0.2);
  // The info popup holds the start, and loads the menu itself.
  if (!KivoPlayerPrefs::instance->infoPopup->activeSelf()) scenes().load("Menu");
}

void EmptySceneHandler::onCreate() {
  loadingPanelText->setText(GameConstants::SyncDataText);
  DestroyAllDontDestroyOnLoadObjects();
}

void EmptySceneHandler::DestroyAllDontDestroyOnLoadObjects() {
  for (const auto& root : scenes().persistentRoots())
    for (const char* name : kRestartedRoots)
      if (contains(root->name, name)) root->destroy();
}

void EmptySceneHandler::onFirstFrame() {
  // Or the picker would mark the restored language, which then could not be chosen, over texts in the old one.
  applyStoredLanguage();
  scenes().load("Intro");
}

Routine LoadScenes::Load() {
  BundleRequest request = bundleCache().request({settings().resolve(settings().testRoomAddress), "5"});
  co_await until([&] { return request.done(); });
  if (!request.bundle()) co_return logError("The test room could not be loaded: {}", request.error());
  resources().mount(request.bundle());
  // The bundle is held until the room's scene has taken it over.
  const SceneLoad loading = scenes().load("Story5");
  co_await until([&] { return loading.done(); });
}

}  // namespace tessara
