/*
 * Keeps the testers' download list in step with the running download by asking the manager and the
 * controller again on each frame. A room's row gives its place to the visit button once the cache
 * holds the room, and the row for all rooms refreshes the others when a download completes.
 * DownloadAssetBundles works apart from them: it asks the bundle cache directly and opens the room
 * it finds.
 */
#include "content/download_rows.h"

#include <filesystem>
#include "content/asset_bundle_gui.h"
#include "content/asset_bundle_manager.h"
#include "engine/io/resources.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"

namespace tessara {

namespace {

using State = AssetBundleManager::DownloadStates;

AssetBundleGUI& controller() { return *AssetBundleGUI::instance; }

// An empty address means that no earlier build is known, and the cache is not asked.
bool holds(const std::string& address, int version) {
  return !address.empty() && bundleCache().isCached(address, std::to_string(version));
}

}  // namespace

void DownloadRow::Clear() {
  status->setText("");
  progressBar->setValue(0);
}

// Rows lock even when another room is downloading, since the manager runs one request at a time.
// In the WAITING state the button still works.
void DownloadRow::LockWhileDownloading() {
  myButton->setInteractable(AssetBundleManager::instance->curDownloadState != State::DOWNLOADING);
}

// A progress of 45.6789 percent reads "DOWNLOADING...45.68%".
bool DownloadRow::ShowProgress() {
  const float percent = AssetBundleManager::instance->GetDownloadProgress();
  const bool complete = AssetBundleManager::instance->curDownloadState == State::COMPLETE;
  progressBar->setValue(percent);
  status->setText(complete ? "DOWNLOAD COMPLETE!" : "DOWNLOADING..." + twoDecimals(percent) + "%");
  return complete;
}

void RoomDownloadRow::StartDownload() {
  // The controller's StartDownload acts on the selected room, so this row's room is selected
  // first.
  controller().SelectRoomToDownload(bundleToLoad);
  controller().StartDownload();
}

void RoomDownloadRow::onFirstFrame() { Refresh(); }

void RoomDownloadRow::Refresh() {
  const AssetBundleInfo* room = controller().GetAssetBundleInfoByName(bundleToLoad);
  if (!room) return;
  Clear();
  // Without this test a refresh of a row that is out of sight would take that spot for its home,
  // and the row could not come back.
  if (node().position != kOutOfSight) home = node().position;
  if (!downloaded) visitButton->setActive(false);
  downloadSizeText->setText(fmt::format("{} MB", room->sizsToDownloadInMB()));
  // Both are needed: the first tells only that a request has ended, the second that the room is
  // there.
  if (room->isAssetBundleDownloaded() && room->IsCached()) {
    visitButton->setActive(true);
    setActive(false);
  }
  const bool firstUpdate = holds(oldBundleUrl, oldBundleVersion);
  node().getInChildren<Text>()->setTerm(firstUpdate || holds(oldBundleUrl2, oldBundleVersion2) ? "update" : "download");
  // The row for all rooms also calls Refresh, and without the cancel such calls would pile up
  // timers.
  cancelInvoke("Refresh");
  if (!firstUpdate) invoke("Refresh", 1, [this] { Refresh(); });
}

void RoomDownloadRow::onFrame() {
  LockWhileDownloading();
  if (controller().curRoomToDownload == bundleToLoad) ShowProgress();
  const bool cached = controller().IsAssetBundleDownloaded(bundleToLoad);
  node().position = cached ? kOutOfSight : home;
  // Once seen in the cache, the room keeps its visit button, as Refresh hides it only while this
  // is false.
  downloaded |= cached;
  if (cached) visitButton->setActive(true);
}

void DownloadAllRow::StartDownload() { controller().DownloadAll(); }

void DownloadAllRow::onFirstFrame() {
  Clear();
  downloadSizeText->setText("");
  controller().UpdateDownloadAllSizes();
}

void DownloadAllRow::onFrame() {
  LockWhileDownloading();
  downloadSizeText->setText(fmt::format("{} MB", controller().allBundlesTotalSize));
  if (ShowProgress())
    for (RoomDownloadRow* row : scenes().findAll<RoomDownloadRow>()) row->Refresh();
}

Routine DownloadAssetBundles::DownloadAndCache() {
  BundleRequest request = bundleCache().request({BundleURL, std::to_string(version)});
  co_await until([&] { return request.done(); });
  logDebug("progress................{}", request.progress());
  if (!request.bundle()) co_return logError("WWW download had an error:{}", request.error());
  const std::vector<std::string> names = request.bundle()->names();
  // The first name under "rooms/" decides. Its stem is the scene to load, so "rooms/attic.json"
  // would open "attic".
  const auto room = std::ranges::find_if(names, [](const std::string& name) { return name.starts_with("rooms/"); });
  if (room == names.end()) co_return logError("The bundle holds no room");
  resources().mount(request.bundle());
  // The request holds the bundle until the room's scene has taken it over.
  const SceneLoad loading = scenes().load(std::filesystem::path(*room).stem());
  co_await until([&] { return loading.done(); });
}

}  // namespace tessara
