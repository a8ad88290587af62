/*
 * Carries requests out over libcurl's multi interface, or through the network's local handler,
 * with no thread of its own. Web::get lists a Transfer by weak pointer, while the WebRequest
 * copies own it. Each poll weeds that list, fails what is left when offline, moves local answers
 * on, and then collects finished sockets. Both routes end in finish, which marks the transfer done
 * and gives its curl handle back. A null easy handle tells poll that a transfer has no socket.
 */
#include "engine/io/web.h"

#include <curl/curl.h>

#include "engine/base/strings.h"

namespace tessara {

// Curl's callbacks hold this object's address, so it must stay in place while the handle lives.
// Sharing multi keeps that handle alive for close, even when a request outlives its Web.
struct Transfer {
  ~Transfer() { close(); }
  void close() {
    if (!easy) return;
    // Libcurl wants an easy handle out of its multi handle before cleanup. Nulling easy makes the
    // destructor's close after finish do nothing.
    curl_multi_remove_handle(multi.get(), easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
  }
  void finish(std::string networkError) {
    response.networkError = std::move(networkError);
    done = true;
    close();
  }

  std::string address;
  double timeout = 0, timeLeft = 0;
  std::size_t most = Web::kMaxBody;
  bool tooLarge = false;
  // Of a local answer that is given over time.
  std::optional<Delivery> delivery;
  WebResponse local;
  double elapsed = 0;
  std::shared_ptr<void> multi;
  CURL* easy = nullptr;
  WebResponse response;
  bool done = false;
  std::size_t bodyTaken = 0;  // the bytes of a body that a caller took away
};

namespace {

constexpr const char* kTooLarge = "The answer is too large";

std::size_t takeBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
  Transfer& taker = *static_cast<Transfer*>(transfer);
  std::string& body = taker.response.body;
  // Returning fewer bytes than came makes curl abort the transfer, and tooLarge keeps the reason
  // for collectFinished. With a limit of 100 and 90 held, 10 more fit, but 11 are refused whole.
  if (body.size() + count > taker.most) {
    taker.tooLarge = true;
    return 0;
  }
  body.append(bytes, count);
  return count;
}

std::size_t takeHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
  const std::string_view line(bytes, count);
  // A status line such as HTTP/1.1 200 OK has no colon and is passed over. A name that comes
  // again, as after a redirect, replaces its earlier value.
  if (const auto colon = line.find(':'); colon != line.npos)
    static_cast<Transfer*>(transfer)->response.headers[toLower(line.substr(0, colon))] = trim(line.substr(colon + 1));
  return count;
}

void openSocket(Transfer& transfer) {
  CURL* easy = transfer.easy = curl_easy_init();
  // Curl takes whole seconds here, and zero would not mean an instant timeout: 0.4 rounds to 0 and
  // is raised to 1, while 2.5 becomes 3.
  const long timeout = std::max(1L, std::lround(transfer.timeLeft));
  curl_easy_setopt(easy, CURLOPT_URL, transfer.address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeout);
  // Less than a byte a second for the whole timeout ends the transfer, so a slow download that
  // keeps moving may run longer.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeout);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, takeBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, takeHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  if (contains(transfer.address, "://127.0.0.1") || contains(transfer.address, "://localhost"))
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_multi_add_handle(transfer.multi.get(), easy);
}

}  // namespace

bool WebRequest::done() const { return transfer_->done; }

std::size_t WebRequest::bytesDownloaded() const { return response().body.size() + transfer_->bodyTaken; }

std::string WebRequest::takeBody() {
  transfer_->bodyTaken += transfer_->response.body.size();
  return std::exchange(transfer_->response.body, {});
}

const WebResponse& WebRequest::response() const { return transfer_->response; }

float WebRequest::progress() const {
  if (done()) return 1;
  const auto length = parseLong(response().header("content-length")).value_or(0);
  // Readers take 0.99 for the end, so a transfer that is still running stays below it.
  return length > 0 ? std::min(0.98f, static_cast<float>(bytesDownloaded()) / static_cast<float>(length)) : 0;
}

Web::Web(const Network& network) : network_(network) {}

Web::~Web() = default;

WebRequest Web::get(const std::string& address, double timeout, std::size_t most) {
  const auto transfer = std::make_shared<Transfer>();
  transfer->address = address;
  transfer->timeout = transfer->timeLeft = timeout;
  transfer->most = most;
  transfers_.push_back(transfer);
  if (network_.online && !(network_.localHandler && address.starts_with(network_.localAddress))) {
    if (!multi_) multi_ = std::shared_ptr<void>(curl_multi_init(), curl_multi_cleanup);
    transfer->multi = multi_;
    openSocket(*transfer);
  }
  return WebRequest(transfer);
}

WebResponse Web::getBlocking(const std::string& address, double timeout) {
  const WebRequest request = get(address, timeout);
  // The first poll can settle an offline request or a whole local answer without waiting. After
  // that each round counts 0.05 seconds, the 50 ms that waitForSockets waits at most; with no
  // socket pending it returns at once.
  for (poll(0); !request.done(); poll(0.05)) waitForSockets();
  return request.response();
}

bool Web::socketPending() const {
  return std::any_of(transfers_.begin(), transfers_.end(),
                     [](auto& each) { return !each.expired() && each.lock()->easy; });
}

void Web::waitForSockets() {
  if (socketPending()) curl_multi_poll(multi_.get(), nullptr, 0, 50, nullptr);
}

void Web::poll(double delta) {
  unreachableFor_ -= delta;
  // Weeding first lets the loop lock each pointer without a check.
  std::erase_if(transfers_, [](const auto& each) { return each.expired() || each.lock()->done; });
  for (const auto& each : transfers_) {
    Transfer& transfer = *each.lock();
    if (!network_.online)
      transfer.finish("No network");
    else if (!transfer.easy)
      answerLocally(transfer, delta);
  }
  if (socketPending()) collectFinished();
}

void Web::answerLocally(Transfer& transfer, double delta) {
  if (!network_.localHandler || !transfer.address.starts_with(network_.localAddress))
    return transfer.finish("No network");
  const std::string target = transfer.address.substr(network_.localAddress.size());
  if (!transfer.delivery) transfer.delivery = network_.localDelivery ? network_.localDelivery(target) : Delivery::Whole;
  const Delivery how = *transfer.delivery;
  // An answer without a status is asked for again, so that a test may let it arrive later.
  if (how != Delivery::Stall && transfer.local.status == 0) transfer.local = network_.localHandler(target);
  const WebResponse& whole = transfer.local;
  if (whole.status == 0) {
    // Only time without a status is charged. Stall never asks the handler, so its status stays 0,
    // and a timeout of 3 at 0.5 a poll ends in the sixth.
    if ((transfer.timeLeft -= delta) <= 0) transfer.finish("Timeout was reached");
    return;
  }
  if (whole.body.size() > transfer.most) {
    transfer.tooLarge = true;
    return transfer.finish(kTooLarge);
  }
  // The answer is moved rather than copied: a bundle is megabytes, and its request may be held for many frames.
  if (how == Delivery::Whole) {
    transfer.response = std::move(transfer.local);
    return transfer.finish("");
  }

  // A trickle, or a drop within its first second.
  transfer.elapsed += delta;
  // For 100,000 bytes the half, 50,000, comes first; for 1,000,000 it is the 65,536 bytes of one
  // second.
  const auto dropAt = std::min(whole.body.size() / 2, static_cast<std::size_t>(kTrickleBytesPerSecond));
  const std::size_t end = how == Delivery::Drop ? dropAt : whole.body.size();
  const std::size_t due = std::min(end, static_cast<std::size_t>(transfer.elapsed * kTrickleBytesPerSecond));
  WebResponse& response = transfer.response;
  response.status = whole.status;
  response.headers = whole.headers;
  response.headers["content-length"] = std::to_string(whole.body.size());
  // Adds only what fell due since the last poll: 32,768 bytes stand at 0.5 seconds, and 16,384
  // more follow at 0.75.
  response.body.append(whole.body, response.body.size(), due - response.body.size());
  if (due < end) return;
  if (how == Delivery::Drop) return transfer.finish("Connection was reset");
  response = std::move(transfer.local);
  transfer.finish("");
}

void Web::collectFinished() {
  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    Transfer* transfer = nullptr;
    long status = 0;
    // The message is read before finish, as removing its handle ends the message's life.
    const CURLcode result = message->data.result;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    unreachableFor_ = result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST ? 6 : 0;
    transfer->response.status = static_cast<int>(status);
    // The size limit comes first, because curl itself would report it just as a failed write.
    transfer->finish(transfer->tooLarge ? kTooLarge : result == CURLE_OK ? "" : curl_easy_strerror(result));
  }
}

bool isWebAddress(const std::string& address) {
  // Curl's parser knows other schemes too, so the prefix is tested first, and in lower case only.
  if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  return parsed && curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
}

}  // namespace tessara
