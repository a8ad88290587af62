/*
 * Sets up the hub when it is created, follows screen turns and pauses, and offers helpers for
 * texts, reachability and notices. onCreate settles the test mode, which the first frame uses for
 * the developer button; that frame also starts push, analytics and the request for web time. Some
 * helpers are static and can be called before a hub exists, in which case Loading gives false.
 */
#include "core/hub/dont_destroy.h"

#include "analytics/analytics_handler.h"
#include "core/adapters/input_guards.h"
#include "core/framework/persistent.h"
#include "core/hub/loading_overlays.h"
#include "core/state/game_constants.h"
#include "core/state/kivo_player_prefs.h"
#include "engine/base/strings.h"
#include "engine/io/clock.h"
#include "engine/io/localisation.h"
#include "engine/io/web.h"
#include "engine/prelude.h"
#include "platform/device.h"
#include "platform/push.h"
#include "platform/settings.h"

namespace tessara {
namespace {

const ResetAtLaunch statics{DontDestroy::ChangeOrientation, DontDestroy::hasNotch};

bool isLandscape() { return viewport().aspect() >= 1; }

}  // namespace

// A second copy runs all of this too, before it is destroyed.
void DontDestroy::onCreate() {
  TestMode = GameBuildType != EGameBuildType::Prod;
  AnalyticsHandler& handler = node().require<AnalyticsHandler>();
  handler.SetStoryPanelType(EStoryPanelType::main);
  handler.SetGamePanelType(EGamePanelType::menu);
  handler.CheckUserStatus();
  lastLandscape = isLandscape();
  // Only the copy that becomes the instance counts a launch, so a second one leaves the counters
  // alone.
  if (becomePersistentInstance(instance, *this)) {
    GameConstants::GameLaunchCounterForRate += 1;
    GameConstants::GameLaunchCounterReal += 1;
    KivoPlayerPrefs::conflictResolved = true;
  }
  GameConstants::OriginalLevel = GameConstants::Level;
  KivoPlayerPrefs::SetString("deviceID", device::uniqueId());
  if (TestMode && debugLogConsoleObject)
    scenes().persistentRoot().instantiate("IngameDebugConsole", debugLogConsoleObject);
  buildText->setText(settings().buildType + " " + otherBuildInfo);
  logInfo("Build Info : {}", buildText->text());
}

void DontDestroy::onFirstFrame() {
  initialisePush(settings().pushAppId);
  // A long screen is taken to have a notch: 2400 by 1080 gives 2.22, while 1920 by 1080 gives
  // 1.78. An earlier true is kept.
  hasNotch |= viewport().aspect() > 2;
  cheatsButton->setActive(TestMode);
  analytics().Initialise(*this);
  // Last, because the chain that this starts calls analytics().Init, which follows Initialise.
  EnableInternetTime();
}

void DontDestroy::onFrame() {
  if (std::exchange(lastLandscape, isLandscape()) != isLandscape()) ChangeOrientation();
}

void DontDestroy::onPause(bool paused) {
  const double now = deviceClock().realTime();
  if (paused) awayRealtimeSinceStartup = now;
  // Pausing at 100 and returning at 160 adds 0 and then 60 seconds, to InternetDateTimeAll alone;
  // InternetDateTime leaves the absence out.
  if (HasTimeFromInternet)
    InternetDateTimeAll = InternetDateTimeAll.addSeconds(std::max(0.0, now - awayRealtimeSinceStartup));
  analytics().ApplicationPauseOrQuit(paused);
}

void GameConstants::noteLevelChange(int level) {
  if (DontDestroy::instance && level != OriginalLevel) analytics().UpdateEventTimeSinceLastLevel();
}

std::string DontDestroy::Translate(std::string_view key) { return localisation().translate(key); }
std::string DontDestroy::TranslateCount(std::string_view key, long long count) {
  return localisation().translateCount(key, count);
}

bool DontDestroy::Loading() {
  return instance && (instance->LoadingHandler1->LoadingActive() || instance->LoadingHandler2->LoadingActive());
}

std::string DontDestroy::GetHtmlFromUri(const std::string& address) {
  const WebResponse response = web().getBlocking(address);
  return response.ok() && response.status != 299 ? response.body.substr(0, 80) : "";
}

bool DontDestroy::isInternetAvailable() {
  // The marker must lie in the first 80 bytes, as GetHtmlFromUri cuts the page there. A page
  // without it, such as a network's login page, counts as offline.
  const std::string page = GetHtmlFromUri(settings().resolve(settings().reachabilityAddress));
  return !page.empty() && contains(page, settings().reachabilityMarker);
}

// Breaks at the first space from the 16th character on, and stacks the lines in reverse: a word of
// 20 letters, a space and "abc" give "abc" with the long word below it. The result ends in a line
// break even when nothing was split.
std::string DontDestroy::ProcessArabic(const std::string& text) {
  std::string lines, line;
  int length = 0;
  for (const std::string& character : charactersOf(text)) {
    if (++length < 16 || character != " ") {
      line += character;
      continue;
    }
    lines.insert(0, std::exchange(line, "") + "\n");
    length = 0;
  }
  return line + "\n" + lines;
}

void DontDestroy::UpdateServerName(const std::string& name) { serverNameText->setText(name); }

void DontDestroy::ShowHideNotice(bool show, const std::string& message) {
  msg->setText(message);
  noticePanel->setActive(show);
}

void DontDestroy::FirebaseOnClickOkayNoNetworkNoAds() {
  if (multiTouching()) return;
  analytics().LogFirebaseEvent_ButtonTap("okay");
  analytics().LogFirebaseEvent_Impression("", false);
}

}  // namespace tessara
