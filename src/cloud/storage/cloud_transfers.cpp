// The cloud save's upload, fetch and delete. However one ends, the device and the cloud each hold a whole state.
#include "cloud/record/player_cloud_data.h"
#include "cloud/storage/kivo_cloud_storage.h"
#include "cloud/storage/ui_server_data_panel.h"
#include "core/settings/ui_settings_handler.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/web.h"
#include "platform/cloud_files.h"
#include "platform/settings.h"

namespace tessara {
namespace {

const std::string finalServerFolderName = "tsglandroidstorage";

// The id comes from outside; encoded, it cannot name another folder.
CloudObject objectOf(const std::string& userId) {
  // An id of "ab/c" has its slash encoded as %2F and stays inside the folder. Upload, fetch and
  // delete share this path, so changing a part of it would cut off the copies already stored.
  return {settings().cloudBucket, finalServerFolderName + "/" + percentEncode(userId) + "tsglvqs.json"};
}

std::filesystem::path temporaryFile() { return engine().dataFolder() / "trash.json"; }

// A record is a few kilobytes; reading one of tens of megabytes would hold a frame up for seconds.
constexpr std::uintmax_t kMostRecordBytes = 1 << 20;

bool fetchedTooLarge() {
  std::error_code error;
  // A file whose size cannot be read sets error and counts as not too large, which leaves the
  // verdict to TakeFetchedRecord. One of exactly 1,048,576 bytes still passes.
  const std::uintmax_t size = std::filesystem::file_size(temporaryFile(), error);
  if (error || size <= kMostRecordBytes) return false;
  logWarning("The cloud copy holds {} bytes, over the {} that a record may, and was left alone", size,
             kMostRecordBytes);
  return true;
}

}  // namespace

void KivoCloudStorage::BeginTransfer() {
  if (auto* shown = screen()) shown->ToggleSignInNormalLoading(false);
  if (auto* shown = panel()) shown->ToggleSignInLoadingServer(true);
}

Routine KivoCloudStorage::Upload() {
  BeginTransfer();
  co_await seconds(0.3);
  bool uploaded = writeFile(temporaryFile(), writeJson(GetPlayerCloudData().ToJson()));
  co_await seconds(1);
  if (uploaded) {
    // Finished puts are dropped here to keep the list short, but a put whose routine was stopped
    // stays in it until done, because Delete has to wait for it.
    std::erase_if(puts, std::mem_fn(&ServiceTask::done));
    const ServiceTask put = puts.emplace_back(objectOf(privateuid).put(temporaryFile()));
    co_await put.ended();
    uploaded = put.succeeded();
  }
  removePath(temporaryFile());
  if (auto* shown = panel()) uploaded ? shown->FirebaseEventForLoginSucessful() : shown->ToggleSignInFailed(true);
  CheckServerPanelData = true;
  co_await seconds(0.5);
  if (auto* shown = panel()) {
    shown->ToggleCloseButtonObject(true);
    shown->ToggleSignInLoadingServer(false);
  }
  cloudSavePanelActive = false;
}

Routine KivoCloudStorage::Fetch() {
  BeginTransfer();
  co_await seconds(1.3);
  const ServiceTask get = objectOf(privateuid).get(temporaryFile());
  co_await get.ended();
  // The size is tested before the file is read, and the && below keeps TakeFetchedRecord from
  // parsing one that is over the limit.
  const bool tooLarge = get.succeeded() && fetchedTooLarge();
  const bool fetched = get.succeeded() && !tooLarge && TakeFetchedRecord();
  removePath(temporaryFile());
  if (fetched) co_await seconds(1);
  // Only a copy that is known to be missing may be replaced without the player's choice.
  if (get.notFound()) co_return UploadSaveFile();
  if (get.succeeded() && !fetched && !tooLarge) logWarning("The cloud copy is not a record and was left alone");
  if (auto* shown = screen()) {
    if (fetched)
      shown->ActiveUIServerPanel();
    else
      shown->ToggleSignInFailed(true, !get.succeeded() ? "CloudSave/signInFailed"
                                      : tooLarge       ? "CloudSave/recordTooLarge"
                                                       : "CloudSave/recordUnreadable");
    if (!fetched && !CheckServerPanelData) shown->ToggleSignInElements(false, "", true);
    shown->ToggleSignInLoadingServer(false);
  }
  // A missing copy has left through the co_return above with this flag still set, so that Upload
  // can report to the panel; Upload then clears it itself.
  cloudSavePanelActive = false;
}

bool KivoCloudStorage::TakeFetchedRecord() {
  const auto record = PlayerCloudData::FromJson(parseJson(readFile(temporaryFile()).value_or("")));
  if (!record) return false;
  playerCloudData = std::make_shared<PlayerCloudData>(*record);
  // A device that owns the copy takes the record at once. Any other keeps it in playerCloudData
  // until SetServerDataToGameData applies it on the player's choice.
  if (CheckServerPanelData) SetPlayerCloudData(*record);
  if (auto* shown = screen())
    shown->serverDataPanel->UpdateServerUIData(record->ServerPanelLevelCount(), record->ServerPanelCoinCount(),
                                               record->ServerPanelGemCount(), record->ServerPanelStoryCount());
  return true;
}

Routine KivoCloudStorage::Delete() {
  // A backup that is under way would bring the object back.
  for (RoutineHandle* backup : {&signIn, &authentication, &upload}) backup->stop();
  co_await seconds(0.3);
  // Stopping a routine does not stop its put, so the removal waits for the last of them; otherwise
  // a late put could recreate the object. With no puts the wait ends at once.
  co_await until([this] { return std::ranges::all_of(puts, &ServiceTask::done); });
  removePath(temporaryFile());

  bool deleted = false;
  if (web().reachable()) {
    // The stored id is used because privateuid is filled only by a sign-in or a test hook of this
    // run, and a delete may come before either.
    const ServiceTask removal = objectOf(StoredAccountId()).remove();
    co_await removal.ended();
    deleted = removal.succeeded() && web().reachable();
  }
  if (deleted) {
    // Has to follow the removal, since it wipes the ids from which StoredAccountId named the
    // object.
    ForgetAccount();
    co_await seconds(0.5);
  }
  if (auto* shown = panel()) {
    deleted ? shown->ToggleCloseButtonObject(true) : shown->ToggleDeleteProgressFailed(true);
    shown->ToggleSignInNormalLoading(false);
  }
  cloudSavePanelActive = false;
}

void KivoCloudStorage::ForgetAccount() {
  // With ownership given up, UploadGameData starts no further silent backup, and the next sign-in
  // fetches instead of uploading.
  CheckServerPanelData = false;
  if (auto* shown = screen()) {
    shown->ToggleSignInElements(false, "", false);
    shown->ActiveLoginButtonObjects();
    shown->FirebaseEventForDeleteSucessful();
  }
  OnSignOut();
}

}  // namespace tessara
