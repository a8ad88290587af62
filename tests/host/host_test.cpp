/*
 * Checks the local host and the web client against each other, first over real loopback sockets
 * and then in simulated time without any. SocketTest starts a server on a temporary folder and
 * waits in real seconds. LocalDeliveryTest plugs the host into Network as a handler and moves time
 * by passing frame lengths to poll(), so a ten-second timeout costs no waiting. The BakedHost
 * tests need no client: they ask the host for its event files at chosen dates and compare bundles
 * on disk with their manifests.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/io/bundle.h"
#include "engine/io/clock.h"
#include "engine/io/files.h"
#include "host/local_host.h"
#include "support/temp_folder.h"

namespace tessara {
namespace {

// A port that takes connections and never answers.
class SilentPort {
 public:
  SilentPort() {
    // The port is left at zero, so the system picks a free one; getsockname() then writes it back
    // into place for the address.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* any = reinterpret_cast<sockaddr*>(&place);
    EXPECT_EQ(bind(socket_, any, size), 0);
    // The system completes connections to a listening socket by itself. Without a call to accept()
    // or a reply, a client gets connected and then waits.
    listen(socket_, 4);
    getsockname(socket_, any, &size);
    address = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port));
  }
  ~SilentPort() { close(socket_); }

  std::string address;

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

class SocketTest : public testing::Test {
 protected:
  // The order of these members matters: the host uses the folder, the server the host and web the
  // network. They are built from the top down and destroyed from the bottom up.
  TempFolder folder;
  LocalHost host{folder / "host"};
  HostServer server{host};
  Network network;
  Web web{network};
};

TEST_F(SocketTest, FetchesAFileWithTheDate) {
  // The zero bytes show that the body is not cut as a C string would be, and the ending shows that
  // the last of the 3 MiB arrives.
  const std::string bytes = std::string(3 << 20, '\0') + "end";
  writeFile(folder / "host/big file", bytes);
  const WebResponse response = web.getBlocking(server.address() + "/big%20file?query", 20);
  EXPECT_TRUE(response.ok()) << response.error();
  // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
  EXPECT_TRUE(response.body == bytes);
  EXPECT_NEAR((Clock().utcNow() - parseDate(response.header("date")).value().time).totalSeconds(), 0, 60);
}

TEST_F(SocketTest, TellsAnErrorStatusFromANetworkError) {
  const WebResponse missing = web.getBlocking(server.address() + "/absent", 20);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.networkError, "");
  // A 404 is still an answer, so the network counts as reachable.
  EXPECT_TRUE(web.reachable());

  // The temporary SilentPort is destroyed at the end of this statement, so the address names a
  // port that has just been closed.
  const std::string closed = SilentPort().address;
  EXPECT_NE(web.getBlocking(closed).networkError, "");
  EXPECT_FALSE(web.reachable());
  // The rest of 127.0.0.0/8 is this machine too, so a host that listened everywhere would answer there.
  EXPECT_NE(web.getBlocking(replaceAll(server.address(), "127.0.0.1", "127.0.0.2")).error(), "HTTP 404");
}

TEST_F(SocketTest, ReadsNothingOutsideTheHostsFolder) {
  writeFile(folder / "secret", "secret");
  writeFile(folder / "host/index.html", "home");
  const std::string secret = folder / "secret";
  // Three ways out of the folder: plain dots, the same dots and slash percent-encoded, and an
  // absolute path behind an extra slash. Each is tried on the host directly and through the
  // server, since a client may tidy a path before sending it.
  for (const std::string& target : {std::string("/../secret"), std::string("/%2e%2e%2fsecret"), "/" + secret}) {
    EXPECT_EQ(host.answer(target, {}).status, 400) << target;
    EXPECT_FALSE(web.getBlocking(server.address() + target, 20).ok()) << target;
  }
  EXPECT_EQ(web.getBlocking("file://" + secret).body, "");
}

TEST_F(SocketTest, ASilentServerBlocksNoFrameAndTimesOut) {
  const SilentPort silent;
  const WebRequest request = web.get(silent.address, 1);
  web.poll(0);
  EXPECT_FALSE(request.done());
  // The clock here is real time, and 30 seconds is only a bound that keeps a broken timeout from
  // hanging the test; the request's own limit is 1 second.
  for (const Clock clock; !request.done() && clock.realTime() < 30; web.waitForSockets()) web.poll(0);
  EXPECT_THAT(request.response().networkError, testing::HasSubstr("Timeout"));

  web.get(silent.address);
  EXPECT_FALSE(web.socketPending()) << "dropping a request cancels it";
}

TEST_F(SocketTest, AReplyBeyondItsBoundIsNotRead) {
  writeFile(folder / "host/big", std::string(300 << 10, 'x'));
  // The file has 300 KiB and the bound is 256 KiB, so the request has to fail part of the way,
  // with no more than the bound counted as downloaded.
  const WebRequest request = web.get(server.address() + "/big", 20, 256 << 10);
  for (const Clock clock; !request.done() && clock.realTime() < 30; web.waitForSockets()) web.poll(0);
  EXPECT_EQ(request.response().networkError, "The answer is too large");
  EXPECT_LE(request.bytesDownloaded(), 256u << 10);
}

// The host as simulated time calls it, without a socket, one frame at a time.
class LocalDeliveryTest : public testing::Test {
 protected:
  LocalDeliveryTest() {
    writeFile(folder / "host/room", std::string(200 << 10, 'r'));
    network.localAddress = "http://host.invalid";
    // With these two set, a request to localAddress is answered by the host object itself, and
    // deliveryOf() says how that answer arrives.
    network.localHandler = [this](const std::string& target) { return host.answer(target, {}); };
    network.localDelivery = [this](const std::string& target) { return host.deliveryOf(target); };
  }
  // Frames of a sixtieth of a second until the request is done, or for `seconds`.
  double run(const WebRequest& request, double seconds = 100) {
    // Returns simulated seconds, which the tests compare with timeouts. A request that is already
    // done gives 0.
    double elapsed = 0;
    for (; !request.done() && elapsed < seconds; elapsed += 1.0 / 60) web.poll(1.0 / 60);
    return elapsed;
  }

  TempFolder folder;
  LocalHost host{folder / "host"};
  Network network;
  Web web{network};
};

TEST_F(LocalDeliveryTest, TheHostCanStallTrickleOrDropItsNextAnswer) {
  // Scripted deliveries wait in a queue and are used up in this order, one by each request below.
  host.next("room", Delivery::Stall);
  host.next("room", Delivery::Trickle);
  host.next("room", Delivery::Drop);

  const WebRequest stalled = web.get("http://host.invalid/room", 10);
  EXPECT_NEAR(run(stalled), 10, 0.05);
  EXPECT_EQ(stalled.response().networkError, "Timeout was reached");
  EXPECT_EQ(stalled.bytesDownloaded(), 0u);

  const WebRequest trickled = web.get("http://host.invalid/room", 2);
  run(trickled, 1);
  EXPECT_FALSE(trickled.done());
  // One second brings 64 KiB of 200, a progress of 0.32. The other 136 KiB take 136 / 64 = 2.125
  // seconds more. That makes 3.125 in all, beyond the timeout of 2, so the timeout does not limit
  // an answer that keeps arriving.
  EXPECT_NEAR(static_cast<double>(trickled.bytesDownloaded()), 64 << 10, 2000);
  EXPECT_NEAR(trickled.progress(), 0.32, 0.01);
  EXPECT_NEAR(run(trickled), 2.125, 0.05);
  EXPECT_TRUE(trickled.response().ok());
  EXPECT_EQ(trickled.bytesDownloaded(), 200u << 10);

  const WebRequest dropped = web.get("http://host.invalid/room");
  EXPECT_NEAR(run(dropped), 1, 0.05);
  EXPECT_EQ(dropped.response().networkError, "Connection was reset");
  EXPECT_FALSE(dropped.response().ok());

  const WebRequest whole = web.get("http://host.invalid/room");
  web.poll(0);
  EXPECT_TRUE(whole.response().ok()) << "each scripted delivery serves one request";

  // The same 200 KiB file against a bound of 100 KiB, so the bound holds without a socket too.
  const WebRequest bounded = web.get("http://host.invalid/room", 30, 100 << 10);
  web.poll(0);
  EXPECT_EQ(bounded.response().networkError, "The answer is too large");
}

TEST(BakedHost, AlwaysHasAnEventRunningOrNearWhoseStartStaysPut) {
  const LocalHost host(bakedFolder() / "host");
  std::map<std::string, std::set<std::string>> startsSeen;
  const DateTime first = *DateTime::of(2030, 1, 7, 0, 30);
  // Steps of six hours over 56 days, each asking the host for the file as it would be at that
  // moment.
  for (DateTime now = first; now < first.addDays(56); now = now.addHours(6)) {
    const Json file = parseJson(host.answer("/events/EventsData.json", now).body);
    int running = 0, near = 0;
    for (const Json& event : member(file, "Data")) {
      const DateTime start = parseDate(textOf(event, "startDate")).value().time;
      // An event that has ended must no longer be listed.
      ASSERT_GT(parseDate(textOf(event, "endDate")).value().time, now);
      near += start > now && start < now.addDays(3);
      if (start > now) continue;
      ++running;
      startsSeen[textOf(event, "eventName")].insert(textOf(event, "startDate"));
    }
    // Either exactly one event is running, or none is and exactly one starts within three days.
    ASSERT_TRUE(running == 1 || (running == 0 && near == 1)) << now.isoFormat();
  }
  // Four events with two starts each make eight turns in the 56 days. A start that shifted during
  // its turn would add another string to the set and break the count of two.
  EXPECT_EQ(startsSeen.size(), 4u);
  // Progress is stored under an event's start, so one turn must keep one start.
  for (const auto& [name, starts] : startsSeen) EXPECT_EQ(starts.size(), 2u) << name;
  EXPECT_EQ(parseDate(host.answer("/events/DateTime.txt", first).body).value().time, first);
}

TEST(BakedHost, EachBundleOpensAndMatchesItsManifest) {
  int bundles = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(bakedFolder() / "host")) {
    if (entry.path().extension() != ".manifest") continue;
    SCOPED_TRACE(entry.path());
    const auto lines = split(readFile(entry).value(), '\n');
    // A bundle has its manifest's path without the extension.
    const std::string bytes = readFile(std::filesystem::path(entry).replace_extension()).value();
    EXPECT_EQ(lines.at(1), "CRC: " + std::to_string(crcOf(bytes)));
    EXPECT_THAT(lines.at(5), testing::MatchesRegex(" +Hash: [0-9a-f]{32}"));
    EXPECT_TRUE(Bundle::open(bytes));
    ++bundles;
  }
  // Without this count, a folder with no manifests at all would pass.
  EXPECT_GE(bundles, 2);
}

}  // namespace
}  // namespace tessara
