/*
 * Runs the game on one device that outlasts its launches. The constructor settles where web
 * requests go, launch builds an engine and then the platform, and quit or kill takes both down,
 * after which launch may be called again.
 */
#include "app/app.h"

#include "app/damaged_save_notice.h"
#include "app/full_disk_notice.h"
#include "app/scene_table.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "engine/scene/scenes.h"
#include "engine/scene/viewport.h"
#include "platform/platform.h"

namespace tessara {

App::App(AppOptions given, Clock givenClock)
    : options(std::move(given)), clock(givenClock), host_(bakedFolder() / "host") {
  outside.servicesFolder = options.servicesFolder;
  outside.simulated = clock.simulated();
  // A host named in the settings is used as it is, and neither the direct handlers nor the local
  // server is set up.
  if (!options.settings.host.empty()) return;
  if (clock.simulated()) {
    options.settings.host = network.localAddress = "http://host.invalid";
    network.localHandler = [this](const std::string& target) { return host_.answer(target, clock.utcNow()); };
    network.localDelivery = [this](const std::string& target) { return host_.deliveryOf(target); };
  } else {
    server_ = std::make_unique<HostServer>(host_);
    options.settings.host = server_->address();
  }
}

App::~App() { kill(); }

void App::launch() {
  const Settings& chosen = options.settings;
  SceneTable table = makeSceneTable(chosen.testBuild());
  if (!table.fixed.contains(chosen.startScene)) throw SettingsError("the setting \"startScene\" names no scene");
  // Each launch moves the seed on by one: with a seed of 5 the first launch gets 5 and the second
  // 6.
  const EngineOptions engineOptions{options.dataFolder,         bakedFolder() / "game", options.screenSize,
                                    options.seed + launches_++, !clock.simulated(),     chosen.testBuild()};
  engine_ = std::make_unique<Engine>(engineOptions, clock, network, std::move(table));
  viewport().bandPicture = "backgrounds/band";
  platform_ = std::make_unique<Platform>(chosen, outside);
  engine_->launch(chosen.startScene);
  watchForFailedSaves();
  if (store().damagedCopy()) showDamagedSaveNotice(*store().damagedCopy());
}

void App::quit() {
  if (engine_) engine_->quit();
  kill();
}

// Takes things down in the reverse order of launch. With nothing running it does nothing, so the
// destructor may follow quit.
void App::kill() {
  platform_.reset();
  engine_.reset();
}

}  // namespace tessara
