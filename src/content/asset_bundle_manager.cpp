/*
 * Fetches one room bundle at a time through the bundle cache, then either opens the room or tells
 * the controller how the download went. StartDownload launches the Download routine, which waits
 * on www and mounts the result, while onFrame turns the progress of www into a state and
 * CheckTimeOut looks for a stall. CancelDownload leaves a mark in the store under the room's name,
 * and that mark decides whether the next stall is retried. The common bundle has a request of its
 * own, wwwCommon.
 */
#include "content/asset_bundle_manager.h"

#include "analytics/events_helper.h"
#include "content/asset_bundle_gui.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/state/game_constants.h"
#include "engine/io/resources.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "rooms/room/room_scene.h"
#include "rooms/stories/story_content.h"
#include "rooms/stories/ui_story_element.h"

namespace tessara {

namespace {

constexpr const char* kStallCheck = "CheckTimeOut";

// Set by any stall or cancel, and never reset: the room's next stall is then its last.
std::string troubleKey(const std::string& roomName) { return "UseAmazonLink" + roomName; }

AssetBundleGUI& controller() { return *AssetBundleGUI::instance; }

}  // namespace

// 5.128 becomes 512.8, is rounded to 513 and comes out as 5.13.
std::string twoDecimals(double number) { return fmt::format("{}", std::round(number * 100) / 100); }

// Exactly 1048576 bytes still count as KB and give "1024 KB". The KB figure is cut, not rounded:
// 2047 bytes give "1 KB".
std::string downloadedSizeText(std::size_t bytes) {
  return bytes > 1048576 ? twoDecimals(static_cast<double>(bytes) * 0.001 / 1024) + " MB"
                         : fmt::format("{} KB", bytes / 1024);
}

// The controller on the same node sees to a second copy.
void AssetBundleManager::onCreate() {
  if (!node().markedForDestruction()) instance = this;
}

float AssetBundleManager::GetDownloadProgress() { return www ? www->progress() * 100 : 0; }

std::string AssetBundleManager::GetDownloadedBytes() const {
  return www ? downloadedSizeText(www->bytesDownloaded()) : "";
}

void AssetBundleManager::StartDownload(const std::string& address, int version, const std::string& roomName,
                                       bool loadSceneImmedietly) {
  myLoadedAssetBundle.reset();
  lastProgress = 0;
  cancelInvoke(kStallCheck);
  // The first check comes after ten seconds and compares with the zero set above, so a download
  // that has not moved by then already counts as stalled. Entering a room is not watched.
  if (!loadSceneImmedietly) invokeRepeating(kStallCheck, 10, 10, [this] { CheckTimeOut(); });
  restart(download, Download(roomName, address, version, loadSceneImmedietly));
}

Routine AssetBundleManager::Download(std::string roomName, std::string address, int version, bool loadSceneImmedietly) {
  currentDownloadName = roomName;
  // Entry goes on even when offline, because the room may be in the cache.
  if (!loadSceneImmedietly && !web().reachable()) co_return;
  // Cleared before www is replaced, or RequestEnded would give the new request the outcome of the
  // old one.
  requestEnded = false;
  www = bundleCache().request(
      {.address = address, .version = std::to_string(version), .accept = roomCheck(roomName), .checkCached = true});
  ShowServerLabel();
  co_await nextFrame();
  // A cached copy that lacks part of the room is dropped, and the room is downloaded again like any other.
  co_await until([this] { return www->done() || www->fromHost(); });
  // A room from the cache is done by now and opens without the panel, which is for a request that
  // has turned to the host.
  if (loadSceneImmedietly && !www->done()) controller().ShowEntryDownload();
  co_await until([this] { return www->done(); });
  if (!www->error().empty()) {
    logDebug("{}", www->error());
    co_await nextFrame();
  }

  // Everything is put in order before the listeners hear, since they may cancel this request or start another.
  requestEnded = true;
  cancelInvoke(kStallCheck);
  myLoadedAssetBundle = www->bundle();
  // Set after a failure too, since the key records that a request ended and not how.
  store().setInt(AssetBundleInfo::DownloadedKey(roomName, version), 1);
  if (myLoadedAssetBundle) resources().mount(myLoadedAssetBundle);
  // The bundle is mounted by now, so the scene can be found in it. Without a bundle, whatever is
  // neither unstored nor damaged is put down to the network.
  if (loadSceneImmedietly && myLoadedAssetBundle)
    DontDestroy::instance->LoadingHandler1->LoadScene(roomName);
  else if (loadSceneImmedietly)
    controller().OnEntryFailed(www->unstored()  ? AssetBundleGUI::EntryFault::NoSpace
                               : www->damaged() ? AssetBundleGUI::EntryFault::Damaged
                                                : AssetBundleGUI::EntryFault::NoInternet);
  ReportEnd(roomName);
}

// The mark chooses the label and whether the event is logged. The request has already been made
// with the address it was given.
void AssetBundleManager::ShowServerLabel() const {
  const bool troubled = store().getInt(troubleKey(currentDownloadName)) != 0;
  if (troubled) EventsHelper::LogEventGA("room_amazon_" + currentDownloadName);
  if (auto& hub = DontDestroy::instance) hub->UpdateServerName(troubled ? "Amazon" : "Bluehost");
}

// A failure while online is left to the controller's completion check.
void AssetBundleManager::ReportEnd(const std::string& roomName) {
  if (controller().IsAssetBundleDownloaded(roomName)) {
    controller().mainDownloadPanel->setActive(false);
    // The exchange clears the flag, so a visit holds back one completion notice and not the next.
    if (!std::exchange(GameConstants::visitingAssetBundleRoom, false)) controller().ShowDownloadComplete();
  } else if (!web().reachable()) {
    controller().OnDownloadFailed();
  }
}

void AssetBundleManager::CancelDownload() {
  store().setInt(troubleKey(currentDownloadName), 1);
  controller().OnDownloadCancel();
  controller().mainDownloadPanel->setActive(false);
  stopAllRoutines();
  // Without www, RequestEnded is false and the next frame sets the state back to WAITING.
  www.reset();
}

// The name is not looked at: one room bundle is held at a time, and it goes together with its
// request. No mark is left and no listener is told.
void AssetBundleManager::Unload(const std::string&) {
  www.reset();
  download.stop();
  myLoadedAssetBundle.reset();
}

void AssetBundleManager::onFrame() {
  // Zero stands for no request as well as for one without progress yet. COMPLETE begins at 0.99,
  // before the request need be done, so the outcome has to come from RequestEnded.
  const float progress = www ? www->progress() : 0;
  curDownloadState = progress == 0      ? DownloadStates::WAITING
                     : progress < 0.99f ? DownloadStates::DOWNLOADING
                                        : DownloadStates::COMPLETE;
  if (www && (input().keyPressed("Up") || input().touchCount() > 3)) CancelDownload();
}

void AssetBundleManager::CheckTimeOut() {
  controller().slowInternetText->setActive(false);
  // The exchange stores the new progress and yields the old. With 0.4 at one check and 0.4 at the
  // next, the download has stalled; with 0.5 it goes on.
  if (!www || std::exchange(lastProgress, www->progress()) != www->progress()) return;
  // Read before CancelDownload, which sets this very mark and would make a first stall look like
  // the second.
  const bool troubledBefore = store().getInt(troubleKey(currentDownloadName)) != 0;
  cancelInvoke(kStallCheck);
  CancelDownload();
  if (!troubledBefore && curStoryElement) return curStoryElement->OnClickDownloadButton();
  // The cancel has unsubscribed the card, which is the one to show the failure.
  if (curStoryElement) curStoryElement->SubscribeToDownload();
  controller().OnDownloadFailed();
}

Routine AssetBundleManager::LoadCommonAssets() {
  static constexpr std::pair<const char*, std::string CommonAssets::*> kPortraits[] = {
      {"woman_happy", &CommonAssets::kimHappy},     {"woman_regular", &CommonAssets::kimRegular},
      {"woman_sad", &CommonAssets::kimSad},         {"woman_annoyed", &CommonAssets::kimAnnoyed},
      {"husband_happy", &CommonAssets::aaronHappy}, {"husband_regular", &CommonAssets::aaronRegular},
      {"husband_sad", &CommonAssets::aaronSad},     {"husband_angry", &CommonAssets::aaronAngry}};
  // A second call returns at once, whether the first is still waiting or has ended.
  if (wwwCommon) co_return;
  const AssetBundleInfo& common = at(controller().allAssetBundles, kCommonBundleIndex);
  wwwCommon = bundleCache().request({common.url(), std::to_string(common.version)});
  co_await until([this] { return wwwCommon->done(); });
  if (!wwwCommon->bundle()) co_return logDebug("{}", wwwCommon->error());
  resources().mount(wwwCommon->bundle());
  // The slots receive resource paths, not pictures, and are filled after the mount that makes
  // those paths resolvable.
  for (const auto& [name, slot] : kPortraits) *CommonAssets::instance.*slot = std::string("common/") + name;
}

}  // namespace tessara
