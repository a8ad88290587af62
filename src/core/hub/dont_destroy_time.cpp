// The hub's trusted time, and the start-up chain that waits for it.
#include "analytics/analytics_handler.h"
#include "analytics/config/firebase_remote_config_handler.h"
#include "analytics/config/remote_config_handler.h"
#include "cloud/storage/kivo_cloud_storage.h"
#include "core/hub/dont_destroy.h"
#include "core/time/web_clock.h"
#include "engine/io/clock.h"

namespace tessara {
namespace {
constexpr const char* kRetry = "EnableInternetTime";
}

void DontDestroy::EnableInternetTime() { restart(webClock, GetInternetTime()); }

void DontDestroy::DisableInternetTime() {
  // A fetch under way and a waiting retry are separate, so both have to be ended.
  webClock.stop();
  cancelInvoke(kRetry);
}

Routine DontDestroy::GetInternetTime() {
  const WebClockFetch fetch;
  co_await fetch.finished();
  if (const auto time = fetch.utc()) {
    InternetDateTime = InternetDateTimeAll = *time;
    HasTimeFromInternet = true;
  } else {
    invoke(kRetry, 5, [this] { EnableInternetTime(); });
    // In test mode a failure leaves the flag as it was, so an earlier success still counts.
    if (!TestMode) HasTimeFromInternet = false;
  }
  if (TestMode) InternetDateTime = InternetDateTimeAll = deviceClock().utcNow();
  // Without web time the services wait for a later attempt to succeed.
  if (!HasTimeFromInternet) co_return;
  // Before the services, so the time already runs while they start.
  EnableClock();
  co_await StartServices();
}

Routine DontDestroy::StartServices() {
  analytics().Init(*this);
  co_await until([] { return analytics().IsInitialised(); });
  // A missing handler does not hold up the chain; one that exists must have finished its fetch.
  co_await until([] { return !RemoteConfigHandler::Instance || RemoteConfigHandler::Instance->RemoteFetchCompleted; });
  firebaseRemoteConfigHandler->OnInitialise();
  co_await until([this] { return firebaseRemoteConfigHandler->IsInitialised(); });
  kivoCloudStorage->OnInitialise();
}

void DontDestroy::EnableClock() { restart(clock, ClockEnumerator()); }

Routine DontDestroy::ClockEnumerator() {
  // Both times move in steps of a whole second, and the loop ends by itself once the web time is
  // lost.
  while (HasTimeFromInternet) {
    InternetDateTime = InternetDateTime.addSeconds(1);
    InternetDateTimeAll = InternetDateTimeAll.addSeconds(1);
    co_await seconds(1);
  }
}

DateTime DontDestroy::NowWithoutBackground() {
  return instance && instance->HasTimeFromInternet ? instance->InternetDateTime : deviceClock().utcNow();
}

DateTime DontDestroy::Now() {
  return instance && instance->HasTimeFromInternet ? instance->InternetDateTimeAll : deviceClock().utcNow();
}

double DontDestroy::GetRecondTimeDuration() const {
  // The start may come from the device's clock and the end from the web, so the difference can
  // fall below zero.
  return std::max(0.0, (NowWithoutBackground() - recordStartDateTime).totalSeconds());
}

}  // namespace tessara
