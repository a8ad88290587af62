/*
 * Drives the developer panel: it opens together with the room's own cheat panel, keeps the unlock
 * flag in storage, and shows the ad network order. It also tries out a sheet of texts, which is
 * downloaded, saved to a file and imported; Load imports that saved copy again without the
 * network.
 */
#include "core/developer/cheats.h"

#include "analytics/config/remote_config_handler.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/localisation.h"
#include "engine/io/web.h"
#include "engine/prelude.h"
#include "platform/settings.h"
#include "rooms/screen/ui_manager.h"
#include "theme/controls.h"

namespace tessara {
namespace {

std::filesystem::path sheetFile() { return engine().dataFolder() / "LocFile.txt"; }

std::string oneToALine(const std::vector<std::string>& names) {
  std::string lines;
  for (const std::string& name : names) lines += name + "\n";
  return lines;
}

}  // namespace

// The copy on a second hub, which is about to go, must not displace the first.
void Cheats::onCreate() {
  if (!node().markedForDestruction()) instance = this;
}

void Cheats::onFirstFrame() {
  // The stored flag sets the toggle first, and the member is then read from the toggle, so all
  // three agree from the start.
  unlockToggle->setOn(UnlockedBuild == 1);
  isUnlockedBuild = unlockToggle->isOn();
}

void Cheats::ToggleUnlockBuild() {
  isUnlockedBuild = unlockToggle->isOn();
  UnlockedBuild = isUnlockedBuild ? 1 : 0;
}

void Cheats::ToggleCheats() {
  isCheatsOn = !isCheatsOn;
  cheatPanel->setActive(isCheatsOn);
  if (auto& room = UIManager::instance) {
    room->cheatsPanel->setActive(isCheatsOn);
    if (isCheatsOn) room->ShiftChallengeLevel(0);
  }
  // The lists are refilled at each opening, since the configuration may have arrived or changed
  // since the last one.
  if (isCheatsOn) UpdateAdSequence();
}

void Cheats::UpdateAdSequence() {
  const auto& config = RemoteConfigHandler::Instance;
  if (!config) return;
  rewardedText->setText(oneToALine(config->AdNetworkSequence));
  interstitalText->setText(oneToALine(config->InterstitialAdNetworkSequence));
}

Routine Cheats::DownloadSheet() {
  const WebRequest request = web().get(settings().resolve(settings().localisationSheetAddress));
  // The lambda may hold the request by reference because the request lives in the coroutine's
  // frame, which outlasts the wait.
  co_await until([&] { return request.done(); });
  const WebResponse& response = request.response();
  if (!response.ok()) co_return logWarning("Unable to download Localization data: {}", response.error());
  // A failed download has already returned, so it leaves the previously saved sheet in place.
  Save(response.body);
  UseLocalizationCSV(response.body);
}

void Cheats::Load() {
  if (const auto sheet = readFile(sheetFile())) UseLocalizationCSV(*sheet);
}

void Cheats::Save(const std::string& sheet) {
  if (!writeFile(sheetFile(), sheet)) logWarning("Unable to save {}", sheetFile().string());
}

void Cheats::UseLocalizationCSV(const std::string& sheet) {
  logInfo("Took {} texts from the sheet", localisation().importCsv(sheet));
}

}  // namespace tessara
