#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/io/web.h"
#include "engine/scene/routine.h"

namespace tessara {

// One reading of the web time: the "date" header of the web-time site's answer, whatever its status.
//
//   const WebClockFetch fetch;
//   co_await fetch.finished();
//   if (const auto now = fetch.utc()) ...
class WebClockFetch {
 public:
  WebClockFetch();

  Wait finished() const;
  std::string header() const { return request_.response().header("date"); }
  // None without an answer, or when its header is missing or unreadable.
  std::optional<DateTime> utc() const;
  std::optional<DateTime> local() const;

 private:
  WebRequest request_;
};

}  // namespace tessara
