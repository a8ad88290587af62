/*
 * Answers requests from a folder of files and a few computed pages. The target is reduced to a
 * relative path, the path is checked, and pageAt picks the source; when it finds nothing, the
 * initial 404 stands. The scripted deliveries are a separate list that answering neither reads nor
 * changes.
 */
#include "host/local_host.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "host/dictionary.h"
#include "host/event_calendar.h"

namespace tessara {

WebResponse LocalHost::answer(const std::string& target, DateTime utcNow) const {
  // The query is cut off before decoding, so an encoded question mark stays part of the path. The
  // check below comes after decoding and sees the path as it will be read.
  std::string path = percentDecode(target.substr(0, target.find('?')));
  if (path.starts_with('/')) path.erase(0, 1);
  if (path.empty()) path = "index.html";
  WebResponse response{.status = 404, .headers = {{"date", utcNow.httpFormat()}}};
  if (!isSafeRelativePath(path)) {
    response.status = 400;
  } else if (auto body = pageAt(path, utcNow)) {
    response.status = 200;
    response.body = std::move(*body);
  }
  return response;
}

void LocalHost::next(std::string part, Delivery how) { scripted_.emplace_back(std::move(part), how); }

Delivery LocalHost::deliveryOf(const std::string& target) {
  // The earliest match wins, so two deliveries scripted for the same part serve two requests in
  // the order they were added.
  const auto found = std::ranges::find_if(scripted_, [&](const auto& each) { return contains(target, each.first); });
  if (found == scripted_.end()) return Delivery::Whole;
  const Delivery how = found->second;
  scripted_.erase(found);
  return how;
}

std::optional<std::string> LocalHost::pageAt(const std::string& path, DateTime utcNow) const {
  // A dictionary path never falls through to the folder: an unknown word ends as a 404.
  if (const auto word = wordAskedFor(path)) return definitionsOf(*word, folder_);
  if (path == "events/DateTime.txt") return utcNow.httpFormat();
  auto bytes = readFile(folder_ / path);
  if (bytes && path == "events/EventsData.json") return rollEvents(*bytes, utcNow);
  return bytes;
}

}  // namespace tessara
