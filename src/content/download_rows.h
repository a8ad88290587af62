#pragma once

#include "engine/fwd.h"

namespace tessara {

// What the rows of the download list have in common.
class DownloadRow : public Component {
 public:
  Ref<Text> status, downloadSizeText;
  Ref<Button> myButton;
  Ref<Slider> progressBar;

 protected:
  void Clear();
  void LockWhileDownloading();
  // True once the download is complete.
  bool ShowProgress();
};

// One room in the download list. It gives way to its visit button while the room is cached.
class RoomDownloadRow : public DownloadRow {
 public:
  std::string bundleToLoad;
  Ref<Node> visitButton;
  // Earlier builds of the room, which make its download an update.
  std::string oldBundleUrl, oldBundleUrl2;
  int oldBundleVersion = 0, oldBundleVersion2 = 0;

  void StartDownload();
  void Refresh();

 private:
  void onFirstFrame() override;
  void onFrame() override;

  static constexpr Vec2 kOutOfSight{1000, 10000};

  Vec2 home;
  bool downloaded = false;
};

// The download list's last row, which only checks the connection and the free space.
class DownloadAllRow : public DownloadRow {
 public:
  void StartDownload();

 private:
  void onFirstFrame() override;
  void onFrame() override;
};

// Fetches one bundle and opens the room in it.
class DownloadAssetBundles : public Component {
 public:
  std::string BundleURL;
  int version = 0;

 private:
  void onFirstFrame() override { start(DownloadAndCache()); }
  Routine DownloadAndCache();
};

}  // namespace tessara
