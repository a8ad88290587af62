/*
 * Carries out the menu's terms, quit and download-failure dialogs. Each one hides itself when
 * answered and hands the screen back to the main menu or the story list through the shared canvas.
 * The hardware back key is routed to a button's handler, so it has the same effects and analytics
 * as a tap.
 */
#include "core/menu/menu_dialogs.h"

#include "analytics/analytics_handler.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "core/menu/ui_menu_handler.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "platform/permissions.h"
#include "platform/settings.h"
#include "platform/sharing.h"
#include "rooms/stories/ui_story_handler.h"

namespace tessara {

void UIPermissionHandler::OnClickTermsOfServiceButton() { openLink(settings().privacyPolicy); }

void UIPermissionHandler::OnClickOkayButton() {
  // The answer isn't looked at, so the menu opens whether or not the permission is granted.
  if (!hasPermission(Permission::Storage)) requestPermission(Permission::Storage);
  OnExitAnimation();
  termsOfService = 1;
  canvas().menuHandler->OnEnterAnimation();
}

void UIPermissionHandler::onFrame() {
  if (takeBackKey()) OnClickOkayButton();
}

void UIExitHandler::OnEnterAnimation() {
  analytics().LogFirebaseEvent_Impression("quit.panel");
  AudioManager::PlayOneShot(Sound::BUTTON);
  setActive(true);
}

void UIExitHandler::OnExitAnimation() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  setActive(false);
  canvas().menuHandler->OnEnterAnimation();
}

void UIExitHandler::OnClickYesButton() {
  analytics().LogFirebaseEvent_ButtonTap("yes");
  // The closing analytics are sent before the quit is requested.
  analytics().ApplicationPauseOrQuit(true);
  engine().requestQuit();
}

void UIExitHandler::OnClickNoButton() {
  analytics().LogFirebaseEvent_ButtonTap("no");
  OnExitAnimation();
}

void UIExitHandler::onFrame() {
  if (takeBackKey()) OnClickNoButton();
}

void DownloadNotice::OnEnterAnimation() {
  // The story list is hidden while the notice is up, and OnClickOkayButton brings it back.
  canvas().storyHandler->ToggleGameobject(false);
  setActive(true);
  // The event name comes from the subclass, the one thing in which the three notices differ.
  analytics().LogFirebaseEvent_Impression(Impression());
}

void DownloadNotice::OnClickOkayButton() {
  analytics().LogFirebaseEvent_ButtonTap("okay");
  OnExitAnimation();
  canvas().storyHandler->ToggleGameobject(true);
  AudioManager::PlayOneShot(Sound::BUTTON);
  analytics().LogFirebaseEvent_Impression("panel");
}

void DownloadNotice::onFrame() {
  if (takeBackKey()) OnClickOkayButton();
}

}  // namespace tessara
