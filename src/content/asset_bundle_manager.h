#pragma once

#include "engine/fwd.h"
#include "engine/io/bundle_cache.h"

namespace tessara {

class UIStoryElement;

// Runs the one request for a room bundle, and restarts it once when it stalls.
class AssetBundleManager : public Component {
 public:
  enum class DownloadStates { WAITING, DOWNLOADING, COMPLETE };
  static inline Ref<AssetBundleManager> instance;
  static constexpr int kCommonBundleIndex = 4;  // in the controller's list

  DownloadStates curDownloadState = DownloadStates::WAITING;
  std::string currentDownloadName;
  Ref<UIStoryElement> curStoryElement;  // the card that started the download

  void StartDownload(const std::string& address, int version, const std::string& roomName, bool loadSceneImmedietly);
  void CancelDownload();
  // In percent.
  float GetDownloadProgress();
  std::string GetDownloadedBytes() const;
  // There is a request, and its outcome has been taken.
  bool RequestEnded() const { return www && requestEnded; }
  // The request arrived whole but its bundle failed a check.
  bool RequestDamaged() const { return RequestEnded() && www->damaged(); }
  // The request arrived sound but the disk would not take it.
  bool RequestUnstored() const { return RequestEnded() && www->unstored(); }
  void LoadCommon() { start(LoadCommonAssets()); }
  void Unload(const std::string& sceneName);

 private:
  void onCreate() override;
  void onFrame() override;
  Routine Download(std::string roomName, std::string address, int version, bool loadSceneImmedietly);
  void ShowServerLabel() const;
  void ReportEnd(const std::string& roomName);
  void CheckTimeOut();
  Routine LoadCommonAssets();

  std::optional<BundleRequest> www, wwwCommon;
  float lastProgress = 0;
  std::shared_ptr<Bundle> myLoadedAssetBundle;  // holding it keeps the room's scene loadable
  RoutineHandle download;
  bool requestEnded = false;
};

// "5.12 MB" or "640 KB".
std::string downloadedSizeText(std::size_t bytes);
// To two decimals, without trailing zeros.
std::string twoDecimals(double number);

}  // namespace tessara
