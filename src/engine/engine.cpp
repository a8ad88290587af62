#include "engine/engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>

#include "engine/base/random.h"
#include "engine/io/bundle_cache.h"
#include "engine/io/clock.h"
#include "engine/io/localisation.h"
#include "engine/io/resources.h"
#include "engine/io/store.h"
#include "engine/media/audio.h"
#include "engine/media/pictures.h"
#include "engine/scene/game_time.h"
#include "engine/scene/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/pointer_router.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tweener.h"
#include "engine/scene/viewport.h"

namespace tessara {

struct Engine::Services {
  Services(const EngineOptions& options, Clock& clock, const Network& network, SceneTable table)
      : options(options), clock(clock), web(network), scenes(std::move(table)) {}

  EngineOptions options;
  Clock& clock;
  Store store{options.dataFolder};
  Resources resources{options.resourceFolder};
  Localisation localisation{store, resources};
  Pictures pictures{resources};
  Audio audio{resources, options.soundDevice};
  Web web;
  BundleCache bundleCache{options.dataFolder / "bundles", web};
  Random random{options.seed};
  Viewport viewport{options.screenSize};
  GameTime time;
  Input input;
  PointerRouter pointer;
  Lifecycle lifecycle;
  Scenes scenes;
  // After the scenes, so that routines are freed while the components they refer to still exist.
  Scheduler scheduler;
  Tweener tweener;

  int suspensions = 0;
  bool suspensionOwed = false;
  bool paused = false;
  bool sceneJustCreated = false;
  bool quitRequested = false;
};

namespace {

Engine* running = nullptr;
Engine::Services* current = nullptr;

// Large blocks (decoded pictures, unpacked bundles) get pages of their own, given back when freed: left to glibc,
// they move into the heap once one is freed, and the heap keeps tens of megabytes that no scene uses any more.
void keepLargeBlocksApart() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

// Without TZ, glibc checks /etc/localtime again on every mktime, and the zip reader calls mktime for each entry it
// lists: a bundle of 800 files took 4 ms of stat calls to open. The zone is the same one; it is only read once.
void readTimeZoneOnce() { setenv("TZ", ":/etc/localtime", 0); }

Engine::Services& services() {
  if (!current) throw std::logic_error("The game is not running");
  return *current;
}

}  // namespace

Engine::Engine(const EngineOptions& options, Clock& clock, const Network& network, SceneTable table) {
  if (running) throw std::logic_error("The game is already running");
  ResetAtLaunch::resetAll();
  keepLargeBlocksApart();
  readTimeZoneOnce();
  clock.markLaunch();
  services_ = std::make_unique<Services>(options, clock, network, std::move(table));
  services_->input.developerKeys = options.developerKeys;
  running = this;
  current = services_.get();
}

Engine::~Engine() {
  running = nullptr;
  current = nullptr;
}

void Engine::launch(const std::string& startScene) {
  services_->scenes.load(startScene);
  services_->sceneJustCreated = services_->scenes.applyChanges();
  services_->lifecycle.raiseFocus(true);
  services_->store.commit();
}

void Engine::frame(float delta) {
  Services& s = *services_;
  s.time.delta = delta;
  ++s.time.frame;
  s.input.beginFrame();
  if (!s.paused) {
    s.time.now += delta;
    s.web.poll(delta);
    s.audio.step(delta);
    eachFrame();
  }
  runGame();
  s.sceneJustCreated = s.scenes.applyChanges(s.paused);
  applySuspension();
  s.store.commit();
}

void Engine::runGame() {
  Services& s = *services_;
  s.lifecycle.runFirstFrames();
  s.pointer.runFrame();
  s.lifecycle.runFrames();
  s.scheduler.runFrame(s.time.delta);
  s.tweener.runFrame(s.time.delta);
  // What this frame has brought to life starts before it is first drawn.
  s.lifecycle.runFirstFrames();
  s.lifecycle.runLateFrames();
  s.scheduler.runEndOfFrame();
}

void Engine::suspend() {
  ++services_->suspensions;
  services_->suspensionOwed = !services_->paused;
}

void Engine::resume() { services_->suspensions = std::max(0, services_->suspensions - 1); }

// A suspension that was resumed within its own frame still pauses the game, for one frame.
void Engine::applySuspension() {
  Services& s = *services_;
  const bool wanted = std::exchange(s.suspensionOwed, false) || s.suspensions > 0;
  if (wanted == s.paused) return;
  s.audio.setPaused(wanted);
  s.pointer.cancel();
  if (wanted) s.lifecycle.raiseFocus(false);
  s.paused = wanted;
  s.lifecycle.raisePause(wanted);
  if (!wanted) s.lifecycle.raiseFocus(true);
}

void Engine::quit() {
  services_->lifecycle.raiseQuit();
  services_->scenes.destroyAll();
  services_->store.commit();
}

bool Engine::readyToDraw() const { return !services_->sceneJustCreated || services_->paused; }
bool Engine::paused() const { return services_->paused; }
void Engine::requestQuit() { services_->quitRequested = true; }
bool Engine::quitRequested() const { return services_->quitRequested; }
const std::filesystem::path& Engine::dataFolder() const { return services_->options.dataFolder; }
void Engine::later(Callback<> call, double delay) { services_->scheduler.schedule({std::move(call), "", delay}); }

bool engineRunning() { return running != nullptr; }
Engine& engine() { return services(), *running; }
Audio& audio() { return services().audio; }
BundleCache& bundleCache() { return services().bundleCache; }
Clock& deviceClock() { return services().clock; }
const GameTime& gameTime() { return services().time; }
Input& input() { return services().input; }
Lifecycle& lifecycle() { return services().lifecycle; }
Localisation& localisation() { return services().localisation; }
Pictures& pictures() { return services().pictures; }
Random& rng() { return services().random; }
Resources& resources() { return services().resources; }
Scenes& scenes() { return services().scenes; }
Scheduler& scheduler() { return services().scheduler; }
Store& store() { return services().store; }
Tweener& tweener() { return services().tweener; }
Viewport& viewport() { return services().viewport; }
Web& web() { return services().web; }

}  // namespace tessara
