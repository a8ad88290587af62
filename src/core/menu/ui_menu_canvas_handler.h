#pragma once

#include "engine/fwd.h"

namespace tessara {

class MenuManager;
class UIExitHandler;
class UILoadingBarHandler;
class UIMenuHandler;
class UINotificationNoInternetHandler;
class UINotificationNoSpaceHandler;
class UINotificationDamagedHandler;
class DownloadNotice;
class UIPermissionHandler;
class UIStoryHandler;

// Owns the menu's panels, and runs the coming-soon invitation and the already-downloading notice itself.
class UIMenuCanvasHandler : public Component {
 public:
  Ref<UIMenuHandler> menuHandler;
  Ref<UILoadingBarHandler> loadingBarHandler;
  Ref<UIExitHandler> exitHandler;
  Ref<UIStoryHandler> storyHandler;
  Ref<UIPermissionHandler> premissonHandler;
  Ref<UINotificationNoInternetHandler> notificationNoInternetHandler;
  Ref<UINotificationNoSpaceHandler> notificationNoSpaceHandler;
  Ref<UINotificationDamagedHandler> notificationDamagedHandler;
  // The notice for a room that could not be fetched: a damaged download, or the network.
  DownloadNotice& downloadFailureNotice(bool damaged) const;
  Ref<Node> alreadyDownloadingPanel, likeUsPanelObject;

  void OnInitialise(MenuManager& menuManager);
  void ShowHideAlreadyDownloading(bool show);
  // Shows the already-downloading notice, and gives true, while a room is being downloaded.
  bool RefuseWhileDownloading();

  void EnableLikeUsPanelObject();
  void OnClickLikeUsButton();
  void OnLikeUsPanelClickCloseButton();

 private:
  void onPause(bool paused) override;
  void FacebookWebPage();
};

}  // namespace tessara
