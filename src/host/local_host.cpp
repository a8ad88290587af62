#include "host/local_host.h"

#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "host/dictionary.h"

namespace tessara {

WebResponse LocalHost::answer(const std::string& target, DateTime utcNow) const {
  std::string path = percentDecode(target.substr(0, target.find('?')));
  if (path.starts_with('/')) path.erase(0, 1);
  if (path.empty()) path = "index.html";
  WebResponse response{.status = 404, .headers = {{"date", utcNow.httpFormat()}}};
  if (!isSafeRelativePath(path)) {
    response.status = 400;
  } else if (const auto word = wordAskedFor(path)) {
    if (auto definitions = definitionsOf(*word, folder_)) {
      response.status = 200;
      response.body = std::move(*definitions);
    }
  } else if (auto bytes = readFile(folder_ / path)) {
    response.status = 200;
    response.body = std::move(*bytes);
  }
  return response;
}

}  // namespace tessara
