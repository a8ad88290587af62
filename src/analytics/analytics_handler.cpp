// The handler's start-up, the block that opens every event, and sending. The events are in the *_events.cpp files.
#include "analytics/analytics_handler.h"

#include "analytics/play_timer.h"
#include "cloud/reminders/kivo_notification_handler.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/base/log.h"
#include "engine/base/saturating.h"
#include "engine/io/store.h"
#include "engine/scene/viewport.h"
#include "platform/analytics_services.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace tessara {
namespace {

constexpr int kStartingCoins = GameConstants::Coins.fallback(), kStartingGems = GameConstants::Gems.fallback();
constexpr int kNewInstallCoins = 4031;
constexpr auto kClassifiedKey = "FbAdCheckForOldUserOnce";
constexpr auto kOldUserKey = "FbAdIsOldUser";
constexpr auto kVariantKey = "QZV4_Version_2_7_1";
constexpr auto kFirstLaunchSentKey = "FbAdSourceEventTriggerOnce";

// Flags are stored as the integer 1; any other stored number reads as unset.
bool isSet(std::string_view key) { return store().getInt(key) == 1; }

// The advertising hub counts launches from 0, so this is 0 until it has counted the first.
int launchesCounted() { return saturatingAdd(store().getInt("GameLaunchCounterQZV4", -1), 1); }

void convertRoomMinutesToSeconds() {
  constexpr auto kConvertedKey = "RoomMinutesToSecondConverter";
  if (isSet(kConvertedKey)) return;
  // The mark is kept even when there is no total to convert. It stops a later start from
  // multiplying again: 5 minutes become 300 once, not 18000 at the next launch.
  store().setInt(kConvertedKey, 1);
  const PlayTimer room = PlayTimer::Room(nameOf(EStoryPanelType::clients));
  if (const auto minutes = room.Total()) room.SetTotal(*minutes * 60);
}

std::string dateText(DateTime date) { return fmt::format("{}/{}/{}", date.day(), date.month(), date.year()); }

// Nothing is padded with zeros: five minutes and seven seconds past nine reads 9:5:7.
std::string dateAndTimeText(DateTime date) {
  return fmt::format("{} {}:{}:{}", dateText(date), date.hour(), date.minute(), date.second());
}

}  // namespace

AnalyticsHandler& analytics() {
  if (const auto& hub = DontDestroy::instance)
    if (auto* handler = hub->node().getInChildren<AnalyticsHandler>()) return *handler;
  // One shared fallback, whose readiness flags start false, so Send() drops its events. Whatever a
  // caller sets on it stays there and does not reach the hub's handler later.
  static AnalyticsHandler neverReady;
  return neverReady;
}

// Sorts the save into new or old once, and grants the extra coins and the other first room only in
// that pass. It must run before the hub counts the first launch: with no stored counter,
// launchesCounted() gives -1 + 1 = 0, a new install, while a stored 0 gives 1, an old user.
void AnalyticsHandler::CheckUserStatus() {
  if (!isSet(kClassifiedKey)) {
    gameLaunchCounter = launchesCounted();
    if (gameLaunchCounter <= 0) {
      store().setInt(kVariantKey, 1);
      GameConstants::Coins += kNewInstallCoins;
      GameConstants::ActiveStorySceneName = "Story2";
    } else {
      store().setInt(kOldUserKey, 1);
    }
    store().setInt(kClassifiedKey, 1);
  }
  // Read after the block above, which may have just stored the variant.
  _version_2_7_1 = StoredVariant();
  convertRoomMinutesToSeconds();
}

bool AnalyticsHandler::StoredVariant() { return isSet(kVariantKey); }

void AnalyticsHandler::Initialise(DontDestroy& hub) { testMode = hub.TestMode; }

void AnalyticsHandler::Init(DontDestroy& hub) {
  Initialise(hub);
  ApplicationPauseOrQuit(false);
  ConfigFirebase();
  // This is only half of IsInitialised(); the routine started above sets the other half once the
  // services are ready.
  isInitialized = true;
}

void AnalyticsHandler::ConfigFirebase() { restart(readiness, ConfigFirebaseEnumerator()); }

Routine AnalyticsHandler::ConfigFirebaseEnumerator() {
  co_await endOfFrame();
  co_await seconds(0.5);
  const ServiceTask check = analytics_service::checkDependencies();
  co_await check.ended();
  co_await endOfFrame();
  // A failed check starts the whole routine again after five seconds, with no limit on the tries.
  // The co_return keeps the failed run from going on to mark the services as ready.
  if (!check.succeeded()) {
    co_await seconds(5);
    ConfigFirebase();
    co_return;
  }
  // Started, not awaited, so the steps below do not wait for it to finish.
  start(SetupAirbridgeIntegration());
  co_await endOfFrame();
  co_await seconds(0.5);

  // The order matters. Send() needs the static values in place and drops events until the flag is
  // set, so both come before the first event. This call also refreshes gameLaunchCounter, which
  // the first-launch test below reads.
  InitializeStaticValues();
  firebaseInitialised = true;
  LogFirebaseEvent_GameStarted();
  // The stored mark prevents a repeat while the counter is still 1. If the services never became
  // ready in the first launch, the second has a counter of 2 and these events are not sent.
  if (!isSet(kFirstLaunchSentKey) && gameLaunchCounter == 1) LogFirstLaunch();
  if (const auto& reminders = KivoNotificationHandler::Instance) reminders->SendNotificationEvents();
  StartRecording();
}

void AnalyticsHandler::LogFirebaseEvent_GameStarted() {
  Send("gameStarted", {});
  AttributeGameStart();
}

void AnalyticsHandler::LogFirebaseEvent_ClientDevice() {
  // The resolution is sent with y first: a viewport 1280 wide and 720 high goes out as 720x1280.
  const Vec2 pixels = viewport().pixels;
  Send("clientDevice", {{"device_brand", device::model()},
                        {"device_ram", device::memoryMegabytes()},
                        {"device_resolution", fmt::format("{:.0f}x{:.0f}", pixels.y, pixels.x)},
                        {"device_os", device::operatingSystem()}});
}

void AnalyticsHandler::LogFirstLaunch() {
  using enum ESourceItemType;
  // Reports what a new player begins with as income, under a fixed screen name. It only logs; no
  // balance changes here.
  const auto gift = [this](ESourceItemType item, int amount, int balance) {
    LogFirebaseEvent_Source(item, amount, false, balance, true, "main.menu.panel");
  };
  LogFirebaseEvent_ClientDevice();
  gift(coin, kStartingCoins, kStartingCoins);
  gift(gem, kStartingGems, kStartingGems);
  for (const auto booster : {shuffle, bulb, rocket}) gift(booster, 1, 1);
  if (_version_2_7_1) gift(coin, kNewInstallCoins, kStartingCoins);
  store().setInt(kFirstLaunchSentKey, 1);
}

DateTime AnalyticsHandler::TakeCurrentTime() {
  currentDateTime = DontDestroy::NowWithoutBackground();
  return currentDateTime;
}

// Fills the part of each event that stays the same for the session. The session ID joins user and
// launch count, so the third launch of user "u" is "u_3". CheckUserStatus() must have run before,
// since the old-user mark is read here.
void AnalyticsHandler::InitializeStaticValues() {
  userId = device::uniqueId();
  gameLaunchCounter = launchesCounted();
  staticValues = {{"user_id", userId},
                  {"sessionID", fmt::format("{}_{}", userId, gameLaunchCounter)},
                  {"platform", "Android"},
                  {"game_apk_version", settings().appVersion},
                  {"user_status", isSet(kOldUserKey) ? "OldUser" : "NewUser"}};
}

void AnalyticsHandler::InitializeVariableValues() {
  const DateTime now = TakeCurrentTime();
  const PlayTimer sinceLastLevel = PlayTimer::SinceLastLevel();
  // A timer that is not running is stamped now, so the time since the last level counts from this
  // event.
  if (!sinceLastLevel.Running()) sinceLastLevel.Stamp(now);
  // Two clocks are in use: event_date takes DontDestroy::Now(), while the time since the last
  // level, and the install date when none is stored, use the time without the background.
  variableValues = {{"user_categ", testMode ? "TestUser" : "LiveUser"},
                    {"device_lang", device::systemLanguage()},
                    {"payer_segment", GameConstants::PayerUserType ? "Payers" : "NonPayers"},
                    {"install_date", dateText(storedDateOr("fb_install_dt", now))},
                    {"event_date", dateAndTimeText(DontDestroy::Now())},
                    {"time_since_last_level", sinceLastLevel.Seconds(now)},
                    {"level_number", GameConstants::OriginalLevel.get()},
                    {"client_game_room", ReportedRoom(GameConstants::ActiveStorySceneName)}};
}

// The new-install variant plays the first two rooms the other way round; reports name them by the order of play.
std::string AnalyticsHandler::ReportedRoom(Name sceneName) const {
  // The variant starts in Story2, so that room is reported as Story1; Story3 passes through
  // unchanged.
  if (_version_2_7_1 && sceneName == "Story1") return "Story2";
  if (_version_2_7_1 && sceneName == "Story2") return "Story1";
  return sceneName;
}

// The variable values are rebuilt and the event is logged in test mode before the readiness check,
// so developers also see events that are then dropped.
void AnalyticsHandler::Send(Name event, const Parameters& own, const Parameters& forDevelopers) {
  InitializeVariableValues();
  const Parameters all = Joined({staticValues, variableValues, own});
  LogInTestMode("Firebase event : " + event, Joined({all, forDevelopers}));
  if (!IsInitialised()) return;
  Json parameters = Json::object();
  // Parameters are keyed by name, so an event's own value replaces a common one of the same name,
  // as `own` is joined last. The test log lists both.
  for (const auto& [name, value] : all) parameters[name] = value;
  analytics_service::logEvent(event, std::move(parameters));
}

void AnalyticsHandler::LogInTestMode(Name heading, const Parameters& lines) const {
  if (!testMode) return;
  std::string text;
  for (const auto& [name, value] : lines) text += name + " -> " + value + "\n";
  logDebug(".\n.\n.\n{}\n{}.\n.", heading, text);
}

// Keeps the order of the blocks and any repeated names; Send() relies on that order.
AnalyticsHandler::Parameters AnalyticsHandler::Joined(std::initializer_list<Parameters> blocks) {
  Parameters all;
  for (const Parameters& block : blocks) all.insert(all.end(), block.begin(), block.end());
  return all;
}

}  // namespace tessara
