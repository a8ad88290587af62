#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessara {

struct WebResponse {
  int status = 0;  // 0: no answer came
  std::string body;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string networkError;

  bool ok() const { return networkError.empty() && status >= 200 && status < 300; }
  // Empty when ok.
  std::string error() const { return ok() || !networkError.empty() ? networkError : "HTTP " + std::to_string(status); }
  std::string header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
};

// How an answer given in place of a socket reaches the game, in simulated time.
enum class Delivery {
  Whole,    // in the next poll
  Stall,    // never a byte, so the request times out
  Trickle,  // the body at kTrickleBytesPerSecond
  Drop,     // trickles, and the connection breaks after a second or halfway through the body, whichever is first
};
inline constexpr double kTrickleBytesPerSecond = 64 << 10;

// The device's connection, which outlives a launch.
struct Network {
  bool online = true;
  // Answers in place of a socket for addresses that start with `localAddress`, as simulated time needs. It is given
  // the rest of the address; an answer without a status never arrives.
  std::function<WebResponse(const std::string&)> localHandler;
  std::string localAddress;
  // Asked once for each request that the handler answers, with the same part of the address.
  std::function<Delivery(const std::string&)> localDelivery;
};

struct Transfer;

// A request in flight or finished. Dropping the last copy cancels it.
class WebRequest {
 public:
  explicit WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

  bool done() const;
  float progress() const;               // 1 once done, also after a failure
  std::size_t bytesDownloaded() const;  // a body taken away still counts
  const WebResponse& response() const;
  // Moves the body out, for a caller that keeps it elsewhere, and leaves it empty for every copy of the request.
  std::string takeBody();

 private:
  std::shared_ptr<Transfer> transfer_;
};

// HTTP without threads: requests move on when the engine polls, once a frame.
class Web {
 public:
  static constexpr std::size_t kMaxBody = 64 << 20;

  explicit Web(const Network& network);
  ~Web();

  // The request fails after `timeout` seconds without a byte, and when the body would pass `most` bytes.
  WebRequest get(const std::string& address, double timeout = 30, std::size_t most = kMaxBody);
  WebResponse getBlocking(const std::string& address, double timeout = 3);

  // False while offline, and for a few seconds after a failure to connect.
  bool reachable() const { return network_.online && unreachableFor_ <= 0; }
  bool socketPending() const;
  void poll(double delta);
  void waitForSockets();

 private:
  void answerLocally(Transfer& transfer, double delta);
  void collectFinished();

  const Network& network_;
  std::shared_ptr<void> multi_;
  std::vector<std::weak_ptr<Transfer>> transfers_;
  double unreachableFor_ = 0;
};

Web& web();

// Whether the text is a whole http or https address that a request could be made to.
bool isWebAddress(const std::string& address);

}  // namespace tessara
