#pragma once

#include "content/asset_bundle_info.h"
#include "engine/fwd.h"

namespace tessara {

class AssetBundleManager;

// Where the game asks about downloadable rooms and starts them. It also drops rooms not entered for a week.
class AssetBundleGUI : public Component {
 public:
  static inline Ref<AssetBundleGUI> instance;
  struct Events {
    Signal<> DownloadStart, DownloadComplete, DownloadFailed, NotEnoughSpace, DownloadCancel;
    Signal<float, const std::string&, float> DownloadInProgress;  // percent, size so far, whole size in MB

    void remove(const Object* listener);
  };
  static inline Events events;

  std::vector<AssetBundleInfo> allAssetBundles;
  float allBundlesTotalSize = 0;
  std::string curRoomToDownload;
  bool downloadingInProgress = false;

  Ref<Node> mainDownloadPanel, emergencyOkButton, slowInternetText;
  Ref<Slider> mainProgressBar, progressSlider;
  Ref<Text> mainDownloadedBytesText, mainDownloadProgressText, currentDownloadName, downloadProgressText;
  Ref<Text> roomToDownloadText, alreadyDownloadedText, downloadedBytesText;
  // For a room that cannot be entered from outside the menu, which has notices of its own.
  Ref<Node> noSpaceNotice, noInternetNotice, damagedNotice;
  // Whether the last failure was a download that arrived damaged, rather than the network's.
  bool failedDamaged = false;

  // Null for a name that is not listed.
  const AssetBundleInfo* GetAssetBundleInfoByName(const std::string& name) const;
  bool IsAssetBundleAvailable(const std::string& name) const { return GetAssetBundleInfoByName(name) != nullptr; }
  // The room's bundle, at its version, is in the bundle cache.
  bool IsAssetBundleDownloaded(const std::string& name) const;

  // These act on the selected room, and do nothing for one that is not listed.
  void SelectRoomToDownload(const std::string& name);
  void StartRoom();
  void StartDownloadAndPlay();
  void StartDownload();

  void DownloadAll();
  void UpdateDownloadAllSizes() { allBundlesTotalSize = 0; }
  static void ClearDownloads();

  // The day on which a room was last entered; today for one that never was.
  static void SetLastDate(const std::string& name);
  static void SetLastMonth(const std::string& name);
  static void SetLastYear(const std::string& name);
  static int GetLastDate(const std::string& name);
  static int GetLastMonth(const std::string& name);
  static int GetLastYear(const std::string& name);
  static void StampLastUse(const std::string& name);

  // Called by the downloader.
  void ShowEntryDownload();
  void ShowDownloadComplete();
  void OnDownloadCancel();
  void OnDownloadFailed(bool damaged = false);
  void OnNoSpace();
  enum class EntryFault { NoSpace, NoInternet, Damaged };
  void OnEntryFailed(EntryFault fault);
  void OnClickNoticeOkay();

 private:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void CheckDownloading();
  void RemoveExpiredRooms() const;
  void ShowProgress(float percent, const std::string& bytes);
  void ShowDownloadedFlag();
  const AssetBundleInfo* Selected() const { return GetAssetBundleInfoByName(curRoomToDownload); }
  AssetBundleManager& ABManager() const;

  float sizeToDownload = 0;
  bool showDownloadComplete = false;  // arms the completion check
  std::string localizedDownloadingText, storyTranslated = "story";
};

}  // namespace tessara
