// How a story card enters its room, downloading it first when it must.
#include "content/asset_bundle_gui.h"
#include "content/asset_bundle_manager.h"
#include "core/adapters/input_guards.h"
#include "core/menu/menu_dialogs.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "rooms/stories/ui_story_element.h"
#include "rooms/stories/ui_story_handler.h"
#include "rooms/tutorial/onboarding_log.h"

namespace tessara {

void UIStoryElement::ReportStory() const {
  analytics().SetStoryName(storySceneName);
  analytics().storyCompleted = roomcompleted;
  analytics().SetStoryDownloaded(roomDownloaded);
}

// A tap and a finished download both come through here. When the room is not at hand this goes on
// to OnClickDownloadButton, whose completion calls it again, and by then openRoomIfPresent finds
// the room cached.
void UIStoryElement::OnClickEnterButton() {
  if (multiTouching()) return;
  analytics().LogFirebaseEvent_ButtonTap("enter");
  if (canvas().RefuseWhileDownloading()) return;
  ReportStory();
  // Reset after the report, so that an entry that follows a download reports it once and the next
  // plain entry reports false.
  roomDownloaded = false;
  AssetBundleGUI::StampLastUse(storySceneName);
  logTutorialMilestone(2);
  GameConstants::currentStorySceneName = storySceneName;
  if (auto& downloader = AssetBundleManager::instance) downloader->CancelDownload();

  // Hidden first, since an entry that fails at once brings them back.
  HideEntryButtons();
  if (!openRoomIfPresent(storySceneName)) {
    // The player tapped enter, not download, so the flag drops the download tap event for this one
    // call.
    skipDownloadButtonEvent = true;
    OnClickDownloadButton();
  }
  // Replaying a finished story leaves the active and last names as they were, so EnterStory still
  // leads to the unfinished story entered before.
  if (!IsCompleted()) {
    GameConstants::LastStorySceneName = storySceneName;
    GameConstants::ActiveStorySceneName = storySceneName;
  }
  GameConstants::ActiveSceneValue = 1;
}

void UIStoryElement::OnClickDownloadButton() {
  if (!std::exchange(skipDownloadButtonEvent, false)) analytics().LogFirebaseEvent_ButtonTap("download");
  if (canvas().RefuseWhileDownloading()) return;
  roomDownloaded = true;
  ReportStory();
  AssetBundleManager::instance->curStoryElement = this;
  // Subscribed before the start, so that an event raised inside StartDownload already reaches this
  // card.
  SubscribeToDownload();
  AssetBundleGUI::instance->SelectRoomToDownload(storySceneName);
  AssetBundleGUI::instance->StartDownload();
}

void UIStoryElement::OnClickCancelButton() {
  analytics().LogFirebaseEvent_ButtonTap("cancel");
  AssetBundleManager::instance->CancelDownload();
}

void UIStoryElement::SubscribeToDownload() {
  auto& events = AssetBundleGUI::events;
  // Dropping the old handlers first keeps a second attempt on the same card from being answered
  // twice.
  events.remove(this);
  events.DownloadStart.add(*this, &UIStoryElement::OnDownloadStart);
  events.DownloadComplete.add(*this, &UIStoryElement::OnDownloadComplete);
  events.DownloadInProgress.add(*this, &UIStoryElement::DownloadInProgres);
  events.DownloadCancel.add(*this, &UIStoryElement::OnDownloadCancel);
  events.NotEnoughSpace.add(*this, &UIStoryElement::NotEnoughSpace);
  events.DownloadFailed.add(*this, &UIStoryElement::DownloadFailed);
}

void UIStoryElement::OnDownloadStart() {
  downloadSlider->setValue(0);
  HideEntryButtons();
  storyName->setActive(false);
  storyDescription->setActive(false);
  completeTag->setActive(false);
  ShowDownloadParts(true);
}

void UIStoryElement::DownloadInProgres(float percent, const std::string& bytesText, float sizeInMB) {
  // The percentage counts up to 100, so the slider's range has to match it.
  downloadSlider->maxValue = 100;
  downloadSlider->setValue(percent);
  downloadStateText->setText(fmt::format("{} / {} MB", bytesText, sizeInMB));
}

// Each of the four endings comes here first: the card stops listening, then takes its look again
// from the cache, which also hides the progress parts.
void UIStoryElement::EndDownload() {
  AssetBundleGUI::events.remove(this);
  UpdateRoomDownloaded();
}

void UIStoryElement::OnDownloadComplete() {
  EndDownload();
  // Cleared before the entry, which turns back while a download is running.
  AssetBundleGUI::instance->downloadingInProgress = false;
  OnClickEnterButton();
}

void UIStoryElement::OnDownloadCancel() { EndDownload(); }

void UIStoryElement::NotEnoughSpace() {
  EndDownload();
  canvas().notificationNoSpaceHandler->OnEnterAnimation();
}

void UIStoryElement::DownloadFailed() {
  EndDownload();
  canvas().downloadFailureNotice(AssetBundleGUI::instance->failedDamaged).OnEnterAnimation();
}

}  // namespace tessara
