// Photographing the room, and sharing the picture.
#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/settings/outreach.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/media/pictures.h"
#include "engine/media/renderer.h"
#include "engine/prelude.h"
#include "platform/permissions.h"
#include "platform/settings.h"
#include "platform/sharing.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/furniture/edit_button.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/room/open_room.h"
#include "rooms/screen/screenshot.h"

namespace tessara {
using namespace open_room;
namespace {

// Screenshot clears the view and offers the buttons, ClickScreenshot takes the picture, and
// CancelScreenshot puts the room back. The picture lives in saveBytes, which the preview, the
// share sheet and the gallery all read, so it must be captured before any of them. Nodes put away
// collect in hiddenForScreenshot until they are restored. shareOn tells onPause that the app
// itself caused the coming pause.
constexpr const char* kImpression = "screenshot.panel";

std::filesystem::path screenshotFile() { return engine().dataFolder() / "screenshot.png"; }

}  // namespace

void UIManager::Screenshot() {
  // Called here and again in ClickScreenshot, which catches what has appeared in between.
  HideForScreenshot();
  tutorialAnimator->setEnabled(true);
  tutorialAnimator->play("HideBottomPanel");
  if (isSettingsPoped) SettingsPopInOut();
  cancelScreenshotButton->setActive(true);
  screenshotButton->setActive(true);
  if (tutorialArrow) tutorialArrow->destroy();
}

// Adds to what is already hidden, so that all of it comes back.
void UIManager::HideForScreenshot() {
  std::vector<Node*> unwanted{scenes().findNode(kParticlesNode)};
  for (const auto& button : unlockButtons()) unwanted.push_back(&button->node());
  for (ToHideForScreenshot* marker : scenes().findAll<ToHideForScreenshot>()) unwanted.push_back(&marker->node());
  for (Node* each : unwanted) {
    // The particles node may not be in the scene, and then the search gives null.
    if (!each) continue;
    each->setActive(false);
    hiddenForScreenshot.push_back(each);
  }
}

void UIManager::RestoreAfterScreenshot() {
  // The list is emptied before the loop, so a second restore finds nothing to do. Nodes that have
  // gone in the meantime are passed over.
  for (const auto& each : std::exchange(hiddenForScreenshot, {}))
    if (each) each->setActive(true);
  DisableTutorialAnimator();
  mainHUD->alpha = 1;
  mainHUD->interactable = true;
}

void UIManager::ClickScreenshot() {
  // No picture is taken while the blueprint shows or while DisableButtonsForTime holds the buttons
  // back.
  if (showingBlueprint || !buttonsAreEnabled) return;
  analytics().LogFirebaseEvent_Impression(kImpression);
  editDesign().setActive(false);
  for (const auto& object : room().allObjects) object->ShowHideEditButton(false);
  HideForScreenshot();
  hud().OnExitAnimation();
  screenshotButton->setActive(false);
  cancelScreenshotButton->setActive(false);
  start(takeScreenShot());
}

Routine UIManager::takeScreenShot() {
  // Waits for the frame to be drawn without the things just hidden; captured earlier, they could
  // still be in the picture.
  co_await endOfFrame();
  saveBytes = captureScreen().toPng();
  // A failed write is only logged, since showing, sharing and saving all work from the bytes in
  // memory.
  if (!writeFile(screenshotFile(), saveBytes)) logWarning("The screenshot could not be written");
  screenshotImage->picture = RetriveImage_func();
  // Shown after the capture, so the panel and its buttons are not in the picture.
  for (const auto& part : {screenshotPanel, saveSSButton, saveToGalleryButton}) part->setActive(true);
  AudioManager::PlayOneShot(Sound::Screenshot);
}

// From the bytes that went into the file, so that a full disk cannot show the picture before last.
std::string UIManager::RetriveImage_func() {
  std::optional<Bitmap> picture = Bitmap::fromPng(saveBytes);
  // Bytes that cannot be read back as a picture leave the preview empty.
  return picture ? pictures().keepCapture(std::move(*picture)) : "";
}

void UIManager::ShareScreenshot() { start(SaveAndShare()); }

Routine UIManager::SaveAndShare() {
  analytics().LogFirebaseEvent_ButtonTap("share");
  // Raised before the share sheet opens, because the sheet may pause the app and onPause looks for
  // this flag.
  shareOn = true;
  PlayButtonSound();
  QuestManager::AddProgressForTask(QuestManager::AllQuests::SHARE_GAME, 1);
  co_await endOfFrame();
  openShareSheet({.subject = "Tessara Grandeur",
                  .text = "Check out this Tessara Grandeur game! You'll love it! - " + settings().shareLink,
                  .chooserTitle = "Share via...",
                  .png = saveBytes});
}

void UIManager::SaveToGallery() {
  analytics().LogFirebaseEvent_ButtonTap("savetogallery");
  // True only if the permission is missing but can still be asked for; then the request goes out
  // and nothing is saved until the player taps again. Refused for good, the explaining panel
  // opens. With the permission granted the flag is false and the picture is saved.
  shareOn = !hasPermission(Permission::Storage) && !permissionRefusedForGood(Permission::Storage);
  if (shareOn) return requestPermission(Permission::Storage);
  if (!hasPermission(Permission::Storage)) return ShowHideSSPermission(true);
  analytics().LogFirebaseEvent_Impression("savetogallery.panel");
  PlayButtonSound();
  if (!saveToGallery(saveBytes, "Tessara Revival", "QRVD{0}.png"))
    return ShowGenericMessage(DontDestroy::Translate("room/notSaved"));
  screenshotSavedConfirmation->setActive(true);
  // The same picture is not offered for saving twice. takeScreenShot brings the button back with
  // the next one.
  saveToGalleryButton->setActive(false);
  after(2.8, [this] { HideScreenshotSaved(); });
}

void UIManager::HideScreenshotSaved() {
  analytics().LogFirebaseEvent_Impression(kImpression);
  screenshotSavedConfirmation->setActive(false);
}

void UIManager::ShowHideSSPermission(bool show) {
  ssPermissionsPanel->setActive(show);
  analytics().LogFirebaseEvent_Impression(show ? "savetogallery.permission.panel" : kImpression);
}

void UIManager::CancelScreenshot() {
  // A share given up here must not be held responsible for a later pause.
  shareOn = false;
  PlayCrossSound();
  for (const auto& part : {cancelScreenshotButton, screenshotButton, screenshotPanel, ssPermissionsPanel})
    part->setActive(false);
  analytics().LogFirebaseEvent_ButtonTap("close");
  // Edit-design mode puts the unlock buttons and the locked furniture away again, and gives them back on leaving.
  RestoreAfterScreenshot();
  // Has to follow the restore: opened earlier, the mode would put things away only for the restore
  // to show them again.
  editDesign().Open();
  for (const auto& object : room().allObjects)
    if (object->editButton) object->editButton->HideBubble();
}

void UIManager::onPause(bool paused) {
  // Coming back to the app leaves the flag alone. The first pause after a share or a permission
  // request lowers it, so later pauses do nothing here.
  if (!paused || !std::exchange(shareOn, false)) return;
  forcePauseInterstitial(true);
}

}  // namespace tessara
