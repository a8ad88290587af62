/*
 * Takes a chosen room from its description to a playable scene, downloading its bundle if need be.
 * SelectRoomToDownload sets the room that the starting methods work on, so it has to come first.
 * Those methods check the network or the free space and hand the work to the AssetBundleManager on
 * the same node; onFrame polls that manager, updates the bars and reports the end through events.
 * A failed entry leads to a notice instead. A last-use date kept per room lets the first frame
 * drop bundles that have lain unused.
 */
#include "content/asset_bundle_gui.h"

#include "content/asset_bundle_manager.h"
#include "core/framework/persistent.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/menu/menu_dialogs.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "core/state/game_constants.h"
#include "engine/base/strings.h"
#include "engine/io/clock.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "platform/device.h"
#include "rooms/stories/ui_story_handler.h"

namespace tessara {

namespace {

const ResetAtLaunch statics{AssetBundleGUI::events};

// Free megabytes.
constexpr int kSpaceToDownload = 20, kSpaceToPlay = 50, kSpaceForAll = 135;

bool isReadyToEnter(const AssetBundleInfo& room) { return room.IsCached() && scenes().canLoad(room.levelToLoad); }

}  // namespace

// The version is part of the key, so a new version starts out as not downloaded. "Story5" at
// version 2 gives "isAssetBundleDownloadedStory52".
std::string AssetBundleInfo::DownloadedKey(const std::string& name, int version) {
  return fmt::format("isAssetBundleDownloaded{}{}", name, version);
}

// Reads the stored flag, whereas IsCached asks the cache itself. They can differ:
// RemoveExpiredRooms clears a room from the cache and leaves its flag at 1, so code that needs the
// files must ask IsCached.
bool AssetBundleInfo::isAssetBundleDownloaded() const {
  return store().getInt(DownloadedKey(bundleName, version)) == 1;
}

bool AssetBundleInfo::IsCached() const { return bundleCache().isCached(url(), std::to_string(version)); }

void AssetBundleGUI::Events::remove(const Object* listener) {
  for (Signal<>* each : {&DownloadStart, &DownloadComplete, &DownloadFailed, &NotEnoughSpace, &DownloadCancel})
    each->remove(listener);
  // Removed apart from the others, because this signal carries arguments and so has another type
  // than Signal<>.
  DownloadInProgress.remove(listener);
}

void AssetBundleGUI::onCreate() { becomePersistentInstance(instance, *this); }

void AssetBundleGUI::onFirstFrame() {
  for (const AssetBundleInfo& room : allAssetBundles) allBundlesTotalSize += room.sizsToDownloadInMB();
  storyTranslated = DontDestroy::Translate("story");
  invokeRepeating("CheckDownloading", 10, 10, [this] { CheckDownloading(); });
  RemoveExpiredRooms();
}

AssetBundleManager& AssetBundleGUI::ABManager() const { return node().require<AssetBundleManager>(); }

// Gives null for an unknown name. The pointer leads into allAssetBundles, so it must not be kept
// past a change to that list.
const AssetBundleInfo* AssetBundleGUI::GetAssetBundleInfoByName(const std::string& name) const {
  const auto found = std::ranges::find(allAssetBundles, name, &AssetBundleInfo::bundleName);
  return found == allAssetBundles.end() ? nullptr : &*found;
}

bool AssetBundleGUI::IsAssetBundleDownloaded(const std::string& name) const {
  const AssetBundleInfo* room = GetAssetBundleInfoByName(name);
  return room && room->IsCached();
}

void AssetBundleGUI::SelectRoomToDownload(const std::string& name) {
  curRoomToDownload = name;
  roomToDownloadText->setText(name);
  ShowDownloadedFlag();
  sizeToDownload = Selected() ? Selected()->sizsToDownloadInMB() : 0;
}

void AssetBundleGUI::ShowDownloadedFlag() {
  if (alreadyDownloadedText)
    alreadyDownloadedText->setText(Selected() && Selected()->isAssetBundleDownloaded() ? "True" : "False");
}

void AssetBundleGUI::StartRoom() {
  const AssetBundleInfo* room = Selected();
  if (!room) return;
  if (isReadyToEnter(*room))
    DontDestroy::instance->LoadingHandler1->LoadScene(room->levelToLoad);
  else
    StartDownloadAndPlay();
  ShowDownloadedFlag();
}

void AssetBundleGUI::StartDownloadAndPlay() {
  const AssetBundleInfo* room = Selected();
  if (!room) return;
  // Entry asks for 50 MB free where a plain download asks for 20: at 30 MB StartDownload goes
  // ahead, while this reports NoSpace.
  if (device::freeMegabytes() < kSpaceToPlay) return OnEntryFailed(EntryFault::NoSpace);
  if (room->isAssetBundleDownloaded() && isReadyToEnter(*room)) return;
  ABManager().StartDownload(room->url(), room->version, curRoomToDownload, true);
  // A room that is not in the cache after all takes a while, and there is no card to show it.
  if (!room->IsCached()) ShowEntryDownload();
}

void AssetBundleGUI::ShowEntryDownload() {
  localizedDownloadingText = DontDestroy::Translate("downloading");
  mainDownloadPanel->setActive(true);
}

void AssetBundleGUI::StartDownload() {
  const AssetBundleInfo* room = Selected();
  if (!room) return;
  // Raised before the checks, so listeners can get a start followed at once by a failure or by
  // NotEnoughSpace.
  events.DownloadStart();
  localizedDownloadingText = DontDestroy::Translate("downloading");
  slowInternetText->setActive(false);
  showDownloadComplete = true;
  if (!web().reachable()) return OnDownloadFailed();
  if (device::freeMegabytes() < kSpaceToDownload) return events.NotEnoughSpace();
  if (room->isAssetBundleDownloaded() && isReadyToEnter(*room)) return;
  downloadingInProgress = true;
  ABManager().StartDownload(room->url(), room->version, curRoomToDownload, false);
}

void AssetBundleGUI::DownloadAll() {
  slowInternetText->setActive(false);
  if (!web().reachable()) return OnDownloadFailed();
  if (device::freeMegabytes() < kSpaceForAll) return events.NotEnoughSpace();
  stopAllRoutines();
}

void AssetBundleGUI::ClearDownloads() {
  store().removeAll();
  logInfo("Successfully deleted saved data");
  logInfo("{}", bundleCache().clear() ? "Successfully cleaned the cache." : "Cache is being used.");
}

// The flag stays set until the card or the room's scene clears it, so that nothing else starts in between.
void AssetBundleGUI::ShowDownloadComplete() {
  downloadingInProgress = true;
  events.DownloadComplete();
  mainDownloadPanel->setActive(false);
}

void AssetBundleGUI::OnDownloadCancel() {
  // Cleared before the event, so a listener that starts a new download does not have its flag
  // wiped afterwards.
  downloadingInProgress = false;
  events.DownloadCancel();
}

void AssetBundleGUI::OnDownloadFailed(bool damaged) {
  downloadingInProgress = false;
  failedDamaged = damaged;
  events.DownloadFailed();
}

void AssetBundleGUI::OnNoSpace() {
  downloadingInProgress = false;
  events.NotEnoughSpace();
}

void AssetBundleGUI::OnEntryFailed(EntryFault fault) {
  mainDownloadPanel->setActive(false);
  // Outside the menu there is no canvas to show the fault on, so this object's own notices serve
  // instead.
  if (!MenuManager::instance) {
    const auto& notice = fault == EntryFault::NoSpace   ? noSpaceNotice
                         : fault == EntryFault::Damaged ? damagedNotice
                                                        : noInternetNotice;
    return notice->setActive(true);
  }
  UIMenuCanvasHandler& canvas = *MenuManager::instance->menuCanvasHandler;
  canvas.storyHandler->UpdateRoomsDownloaded();
  if (!canvas.storyHandler->activeSelf()) canvas.storyHandler->SnapToCurrentStory();
  if (fault == EntryFault::NoSpace) return canvas.notificationNoSpaceHandler->OnEnterAnimation();
  canvas.downloadFailureNotice(fault == EntryFault::Damaged).OnEnterAnimation();
}

// The screen that asked for the room has already put its controls away, so the way on is the story list.
void AssetBundleGUI::OnClickNoticeOkay() {
  for (const auto& notice : {noSpaceNotice, noInternetNotice, damagedNotice}) notice->setActive(false);
  GameConstants::loadScreen = EScreenType::Story;
  DontDestroy::instance->LoadingHandler2->LoadScene("Menu");
}

void AssetBundleGUI::CheckDownloading() {
  downloadProgressText->setTerm(web().reachable() ? "downloadinPleaseWait" : "cannotDownload");
  // Offline, DownloadFailed is raised at each check, whether or not a download runs, so listeners
  // must bear repeats.
  if (!web().reachable()) OnDownloadFailed();
}

void AssetBundleGUI::onFrame() {
  AssetBundleManager& downloader = ABManager();
  const float percent = downloader.GetDownloadProgress();
  const std::string bytes = downloader.GetDownloadedBytes();
  if (mainDownloadPanel->activeSelf()) ShowProgress(percent, bytes);
  // The exchange runs only once the request has ended, and takes the flag down as it reads it. So
  // the end is reported in one frame and not again in those that follow.
  if (downloader.RequestEnded() && std::exchange(showDownloadComplete, false)) {
    mainDownloadPanel->setActive(false);
    // Success is judged by what the cache holds; only on a miss is the manager asked whether
    // storing failed or the data was damaged.
    if (IsAssetBundleDownloaded(curRoomToDownload))
      ShowDownloadComplete();
    else if (downloader.RequestUnstored())
      OnNoSpace();
    else
      OnDownloadFailed(downloader.RequestDamaged());
  }
  events.DownloadInProgress(percent, bytes, sizeToDownload);
}

void AssetBundleGUI::ShowProgress(float percent, const std::string& bytes) {
  const std::string& name = ABManager().currentDownloadName;
  // With "story" translated as "Raum", "Story12" shows as "Raum12"; the event has a term of its
  // own.
  currentDownloadName->setText(name == "Event01" ? DontDestroy::Translate("ChristmasEvent")
                                                 : replaceAll(name, "Story", storyTranslated));
  for (const auto& bar : {progressSlider, mainProgressBar}) bar->setValue(percent);
  for (const auto& text : {downloadedBytesText, mainDownloadedBytesText})
    text->setText(fmt::format("{}/{} MB", bytes, sizeToDownload));
  mainDownloadProgressText->setText(localizedDownloadingText + twoDecimals(percent) + "%");
  // Reads the slider after the loop above has set it, so the button shows in the same frame in
  // which the bar fills.
  if (emergencyOkButton) emergencyOkButton->setActive(progressSlider->value() == progressSlider->maxValue);
}

void AssetBundleGUI::SetLastDate(const std::string& name) {
  store().setInt(name + "lastDate", deviceClock().localNow().day());
}
void AssetBundleGUI::SetLastMonth(const std::string& name) {
  store().setInt(name + "lastMonth", deviceClock().localNow().month());
}
void AssetBundleGUI::SetLastYear(const std::string& name) {
  store().setInt(name + "lastYear", deviceClock().localNow().year());
}
// A missing part falls back on today's, here as in the month and the year, so a room that was
// never stamped counts as used today and is kept.
int AssetBundleGUI::GetLastDate(const std::string& name) {
  return store().getInt(name + "lastDate", deviceClock().localNow().day());
}
int AssetBundleGUI::GetLastMonth(const std::string& name) {
  return store().getInt(name + "lastMonth", deviceClock().localNow().month());
}
int AssetBundleGUI::GetLastYear(const std::string& name) {
  return store().getInt(name + "lastYear", deviceClock().localNow().year());
}

void AssetBundleGUI::StampLastUse(const std::string& name) {
  SetLastDate(name);
  SetLastMonth(name);
  SetLastYear(name);
}

void AssetBundleGUI::RemoveExpiredRooms() const {
  const bool testMode = DontDestroy::instance && DontDestroy::instance->EventTestMode;
  // The stamp holds no time of day and counts from the start of its day: a room entered on the 1st
  // at 20:00 is due just after midnight on the 8th. In test mode a stamp from today is due once
  // 00:01 has passed.
  const TimeSpan keptFor = testMode ? TimeSpan::fromMinutes(1) : TimeSpan::fromDays(7);
  for (const AssetBundleInfo& room : allAssetBundles) {
    const std::string& name = room.bundleName;
    // The active scene and the room last worked on are kept whatever their dates; a
    // LastWorkingRoom of 5 keeps "Story5".
    if (GameConstants::ActiveStorySceneName == name || name == fmt::format("Story{}", GameConstants::LastWorkingRoom))
      continue;
    const auto lastEntered = DateTime::of(GetLastYear(name), GetLastMonth(name), GetLastDate(name));
    if (!lastEntered) continue;  // a date that no calendar has leaves that room alone, and only that one
    // The cache is addressed by the lower-case name, "story5" for "Story5". Exactly seven days is
    // still within the limit, since the comparison is strict.
    if (deviceClock().localNow() - *lastEntered > keptFor) bundleCache().removeAllVersions(toLower(name));
  }
}

}  // namespace tessara
