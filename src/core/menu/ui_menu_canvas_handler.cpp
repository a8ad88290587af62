/*
 * Prepares the menu's panels in one pass and runs two overlays of its own, the coming-soon
 * invitation and the already-downloading notice. The invitation takes the place of the story
 * panel, and closing it enters that panel again. Its like button starts a delayed web page
 * fallback, which is cancelled when the invitation opens or closes and when the game pauses.
 */
#include "core/menu/ui_menu_canvas_handler.h"

#include "analytics/analytics_handler.h"
#include "content/asset_bundle_gui.h"
#include "core/menu/menu_dialogs.h"
#include "core/menu/ui_loading_bar_handler.h"
#include "core/menu/ui_menu_handler.h"
#include "core/settings/outreach.h"
#include "platform/settings.h"
#include "platform/sharing.h"
#include "rooms/stories/ui_story_handler.h"

namespace tessara {

void UIMenuCanvasHandler::OnInitialise(MenuManager& menuManager) {
  analytics().SetStoryName("na");
  analytics().storyCompleted = false;
  analytics().SetStoryPanelType(EStoryPanelType::main);
  analytics().SetGamePanelType(EGamePanelType::menu);
  const Ref<MenuPanel> panels[] = {premissonHandler,
                                   menuHandler,
                                   loadingBarHandler,
                                   exitHandler,
                                   storyHandler,
                                   notificationNoInternetHandler,
                                   notificationNoSpaceHandler,
                                   notificationDamagedHandler};
  for (const auto& panel : panels) panel->OnInitialise(menuManager);
}

DownloadNotice& UIMenuCanvasHandler::downloadFailureNotice(bool damaged) const {
  if (damaged) return *notificationDamagedHandler;
  return *notificationNoInternetHandler;
}

void UIMenuCanvasHandler::ShowHideAlreadyDownloading(bool show) {
  alreadyDownloadingPanel->setActive(show);
  // Hiding counts as the player's tap on Okay, so a call with false from elsewhere would log a tap
  // that never happened.
  if (!show) analytics().LogFirebaseEvent_ButtonTap("okay");
  analytics().LogFirebaseEvent_Impression(show ? "downloading.panel" : "panel");
}

bool UIMenuCanvasHandler::RefuseWhileDownloading() {
  // Without an AssetBundleGUI nothing counts as downloading, and the caller goes ahead.
  const bool downloading = AssetBundleGUI::instance && AssetBundleGUI::instance->downloadingInProgress;
  if (downloading) ShowHideAlreadyDownloading(true);
  return downloading;
}

void UIMenuCanvasHandler::EnableLikeUsPanelObject() {
  analytics().LogFirebaseEvent_ButtonTap("comingsoon");
  // Refuses before anything is switched, so the story panel stays up under the downloading notice.
  if (RefuseWhileDownloading()) return;
  analytics().LogFirebaseEvent_Impression("comingsoon.panel");
  cancelSocialFallback(*this);
  storyHandler->ToggleGameobject(false);
  likeUsPanelObject->setActive(true);
}

void UIMenuCanvasHandler::OnClickLikeUsButton() {
  analytics().LogFirebaseEvent_ButtonTap("likeus");
  forcePauseInterstitial(true);
  // The name under which outreach.cpp schedules this call is the one cancelSocialFallback looks
  // for, so the cancels in this class reach it.
  openSocialApp(*this, [this] { FacebookWebPage(); });
}

void UIMenuCanvasHandler::FacebookWebPage() {
  cancelSocialFallback(*this);
  openLink(settings().socialPage);
}

void UIMenuCanvasHandler::OnLikeUsPanelClickCloseButton() {
  analytics().LogFirebaseEvent_ButtonTap("close");
  cancelSocialFallback(*this);
  likeUsPanelObject->setActive(false);
  storyHandler->OnEnterAnimation();
}

// The flag is ignored, so pausing and resuming both cancel the fallback.
void UIMenuCanvasHandler::onPause(bool) { cancelSocialFallback(*this); }

}  // namespace tessara
