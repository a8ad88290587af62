#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/io/web.h"

namespace tessara {

// What the game's web host answers: the baked folder, and the few pages that depend on the time or the question.
// It touches no engine state, and may be asked from any thread.
class LocalHost {
 public:
  explicit LocalHost(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // `target` is the path and query, from its leading slash.
  WebResponse answer(const std::string& target, DateTime utcNow) const;

  // Where the host is called without a socket, on the game's thread: the next request whose target holds `part` is
  // delivered `how`.
  void next(std::string part, Delivery how);
  // How to deliver the answer to `target`; each scripted delivery serves one request.
  Delivery deliveryOf(const std::string& target);

 private:
  std::optional<std::string> pageAt(const std::string& path, DateTime utcNow) const;

  std::filesystem::path folder_;
  std::vector<std::pair<std::string, Delivery>> scripted_;
};

// Serves a LocalHost on 127.0.0.1 and a free port, on its own threads, for as long as it lives.
class HostServer {
 public:
  explicit HostServer(const LocalHost& host);
  ~HostServer();

  const std::string& address() const { return address_; }

 private:
  struct Threads;
  std::unique_ptr<Threads> threads_;
  std::string address_;
};

}  // namespace tessara
