/*
 * Runs the game inside this process on simulated time and feeds it touches, keys and outcomes.
 * Time passes frame by frame through Driver::frame, on which the waits, taps and drags are built;
 * background alone also moves the clock in one jump. Errors that the game reports are gathered by
 * a listener and thrown as a DriveError at the end of a frame. A frame can also quit the game,
 * after which the next one throws. Saved values can be read and written whether or not the game
 * runs.
 */
#include "drive/driver.h"

#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/media/renderer.h"
#include "engine/prelude.h"
#include "platform/platform.h"

namespace tessara {
namespace {
constexpr double kFrame = 1.0 / 60;
}

Driver::Scratch::Scratch() {
  // mkdtemp replaces the six X in place, so it needs a buffer it may write to, and the name is
  // read back from the same string.
  std::string pattern = std::filesystem::temp_directory_path() / "tessara-drive-XXXXXX";
  if (!mkdtemp(pattern.data())) throw DriveError("cannot make a temporary folder");
  folder = pattern;
}

Driver::Scratch::~Scratch() { removePath(folder); }

AppOptions Driver::Scratch::fill(AppOptions options) const {
  // Only folders that the caller left empty are filled in, so a chosen data folder is used and not
  // removed afterwards.
  if (options.dataFolder.empty()) options.dataFolder = folder / "data";
  if (options.servicesFolder.empty()) options.servicesFolder = folder / "services";
  return options;
}

// fill runs while app is being initialised, so scratch_ has to be declared before app. Members are
// destroyed in reverse order, so the temporary folder also outlives the app that uses it.
Driver::Driver(AppOptions options, DateTime start, TimeSpan zone)
    : app(scratch_.fill(std::move(options)), Clock(start, zone)) {}

Driver::~Driver() {
  // kill also removes the error listener, which holds a pointer to this driver.
  if (app.running()) kill();
}

void Driver::withStore(const std::function<void(Store&)>& use) {
  // While the game runs, its own live store is used. Otherwise the saved one is opened for this
  // call and committed at the end; if use throws, the commit is skipped.
  if (app.running()) return use(store());
  Store closed(app.options.dataFolder);
  use(closed);
  closed.commit();
}

void Driver::set(const std::string& key, Store::Value value) {
  withStore([&](Store& saved) { saved.set(key, value); });
}

std::optional<Store::Value> Driver::get(const std::string& key) {
  std::optional<Store::Value> value;
  withStore([&](Store& saved) { value = saved.has(key) ? std::optional(*saved.find(key)) : std::nullopt; });
  return value;
}

int Driver::getInt(const std::string& key, int fallback) {
  // fallback doubles as the result: it goes in as the default and comes out as the value read.
  withStore([&](Store& saved) { fallback = saved.getInt(key, fallback); });
  return fallback;
}

std::string Driver::getText(const std::string& key) {
  std::string text;
  withStore([&](Store& saved) { text = saved.getText(key); });
  return text;
}

void Driver::requireRunning() const {
  if (!app.running()) throw DriveError("the game is not running");
}

void Driver::throwReportedErrors() {
  // The exchange empties the list before the throw, so an error is reported once and not again by
  // the next frame.
  if (!errors_.empty()) throw DriveError("the game threw: " + join(std::exchange(errors_, {}), "; "));
}

void Driver::launch() {
  if (engineRunning()) throw DriveError("the game is already running");
  // Set before the launch, so that errors during startup are caught too.
  setErrorListener([this](const std::string& what) { errors_.push_back(what); });
  app.launch();
  throwReportedErrors();
}

void Driver::quit() {
  requireRunning();
  app.quit();
  // The listener goes before errors are thrown, so it is gone even when this call fails.
  setErrorListener(nullptr);
  throwReportedErrors();
}

void Driver::kill() {
  requireRunning();
  app.kill();
  setErrorListener(nullptr);
}

void Driver::relaunch() {
  if (app.running()) kill();
  launch();
}

void Driver::open(const std::string& scene, bool additive) {
  requireRunning();
  const SceneLoad load = scenes().load(scene, additive ? LoadMode::Additive : LoadMode::Single);
  waitUntil([&] { return load.done(); }, "the scene " + scene, 1);
  if (load.failed()) throw DriveError("there is no scene \"" + scene + "\"");
  // Lets the loaded scene run for a frame before the caller looks at it.
  frame();
}

void Driver::frame() {
  requireRunning();
  // Simulated time holds while a real server thinks.
  for (; web().socketPending() && !engine().paused(); web().poll(0)) web().waitForSockets();
  if (beforeFrame) beforeFrame();
  app.clock.advance(kFrame);
  engine().frame(static_cast<float>(kFrame));
  ++frames_;
  // Errors come before the quit request, so a frame that does both throws and leaves the game
  // running.
  throwReportedErrors();
  // Returns before afterFrame, which is therefore not called for a game that has just ended.
  if (engine().quitRequested()) return quit();
  if (afterFrame) afterFrame();
}

void Driver::wait(double duration) {
  requireRunning();
  // Rounds to whole frames: 0.15 seconds is 9, and less than half a frame is none. The game may
  // quit on the way, which ends the wait without an error.
  for (long left = std::lround(duration / kFrame); left > 0 && app.running(); --left) frame();
}

void Driver::waitUntil(const std::function<bool()>& condition, const std::string& what, double limit) {
  // The condition is tested before the first frame, so one that already holds costs no time. The
  // limit is in simulated seconds.
  for (double waited = 0; !condition(); waited += kFrame) {
    if (waited > limit) throw DriveError("waited in vain for " + what + "; " + describeScreen());
    frame();
  }
}

void Driver::waitForButton(const std::string& name, double limit) {
  // Searches the screen on every third frame only; the test of the frame number comes first to
  // skip the search on the others.
  waitUntil([&] { return frames_ % 3 == 0 && hasButton(name); }, "the button " + name, limit);
}

void Driver::waitForScene(const std::string& name, double limit) {
  waitUntil([&] { return hasScene(name); }, "the scene " + name, limit);
}

void Driver::background(double duration) {
  // With no game running only the clock moves, so the next launch finds the time gone by.
  if (!app.running()) return app.clock.advance(duration);
  engine().suspend();
  frame();
  // The whole stretch passes in one step between two frames: eight hours take no longer to
  // simulate than a second.
  app.clock.advance(duration);
  engine().resume();
  frame();
}

std::optional<SeenButton> Driver::findButton(const std::string& name) {
  requireRunning();
  const auto buttons = reachableButtons();
  // Exact names are tried on all buttons before node names, so a node's name cannot hide a button
  // that is called just that. "Panel/Close" picks the Close whose parent is Panel.
  for (const SeenButton& each : buttons)
    if (each.name == name) return each;
  for (const SeenButton& each : buttons) {
    const Node& node = each.button->node();
    if (node.name == name || node.parent()->name + "/" + node.name == name) return each;
  }
  return std::nullopt;
}

bool Driver::hasButton(const std::string& name) { return findButton(name).has_value(); }

bool Driver::hasScene(const std::string& name) { return app.running() && scenes().isLoaded(name); }

bool Driver::hasText(const std::string& part) {
  const auto texts = visibleTexts();
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return contains(text, part); });
}

void Driver::tap(const std::string& name) {
  const auto button = findButton(name);
  if (!button) throw DriveError("no button \"" + name + "\" can be reached; " + describeScreen());
  tapAt(button->place);
}

void Driver::press(const std::string& name, double limit) {
  std::optional<SeenButton> before;
  const auto atRest = [&] {
    if (frames_ % 3 != 0) return false;
    // Needs two sightings, three frames apart, less than 4 pixels from each other. If the button
    // vanishes in between, before becomes empty and the comparison starts over.
    const auto earlier = std::exchange(before, findButton(name));
    return earlier && before && distance(earlier->place, before->place) < 4;
  };
  waitUntil(atRest, "the button " + name, limit);
  tapAt(before->place);
}

void Driver::tapAt(Vec2 place) { drag({place}); }

void Driver::drag(const std::vector<Vec2>& path) {
  requireRunning();
  // An empty path throws here, before any touch is fed. A path of one point is a tap: a press and
  // a release, a frame for each.
  input().feedPress(path.at(0));
  frame();
  for (std::size_t i = 1; i < path.size() && app.running(); ++i) {
    input().feedMove(path[i]);
    frame();
  }
  // A move may have made the game quit, and then there is nothing left to release.
  if (!app.running()) return;
  input().feedRelease(path.back());
  frame();
}

void Driver::back() {
  input().feedBack();
  frame();
}

void Driver::key(const std::string& name) {
  input().feedKey(name);
  frame();
}

void Driver::type(const std::string& text) {
  input().feedText(text);
  frame();
}

void Driver::extraFingers(int count) { input().setExtraFingers(count); }

void Driver::next(const std::string& service, const std::string& outcome) {
  scriptOutcome(app.outside, service, outcome);
}

void Driver::host(const std::string& how, const std::string& part) {
  static const std::map<std::string, Delivery, std::less<>> kDeliveries{
      {"stall", Delivery::Stall}, {"trickle", Delivery::Trickle}, {"drop", Delivery::Drop}};
  if (!app.network.localDelivery) throw DriveError("the host is reached through a socket, in real time");
  if (!kDeliveries.contains(how)) throw DriveError("the host can stall, trickle or drop an answer");
  app.host().next(part, kDeliveries.find(how)->second);
}

// Hands the events over and empties the list, so each call returns only those since the last.
std::vector<Json> Driver::events() { return std::exchange(app.outside.events, {}); }

void Driver::shot(const std::filesystem::path& file) {
  requireRunning();
  if (!writeFile(std::filesystem::absolute(file), captureScreen().toPng()))
    throw DriveError("cannot write " + file.string());
  // Errors reported during the capture surface here rather than at the next frame.
  throwReportedErrors();
}

std::string Driver::describeScreen() {
  // Other methods build their error messages with this, so it answers in words when the game has
  // stopped instead of throwing.
  if (!app.running()) return "the game is not running";
  std::vector<std::string> names;
  for (const SeenButton& each : reachableButtons()) names.push_back(each.name);
  return "scenes: " + join(scenes().names(), ", ") + "; buttons: " + join(names, ", ");
}

}  // namespace tessara
