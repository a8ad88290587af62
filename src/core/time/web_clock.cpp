/*
 * Sends the web-time request on construction and reads the answer's date header through the device
 * clock.
 */
#include "core/time/web_clock.h"

#include "engine/io/clock.h"
#include "platform/settings.h"

namespace tessara {

WebClockFetch::WebClockFetch() : request_(web().get(settings().resolve(settings().webTimeAddress))) {}

Wait WebClockFetch::finished() const {
  // Holds its own copy of the request, so the wait doesn't refer to this object.
  return until([request = request_] { return request.done(); });
}

std::optional<DateTime> WebClockFetch::utc() const { return deviceClock().parseToUtc(header()); }

std::optional<DateTime> WebClockFetch::local() const { return deviceClock().parseToLocal(header()); }

}  // namespace tessara
