/*
 * Leads the player through the rating scene. A yes to either question hides both, opens a link and
 * brings up the thanks, after a second or when the player comes back to the game. A no to rating
 * leads to the feedback question, and a no to that leaves at once. Leaving ends the hold on
 * adverts, unloads the scene and, if a room is present, moves it on to the level selection.
 */
#include "cloud/rate_us/rate_your_app.h"

#include "analytics/analytics_handler.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/settings/outreach.h"
#include "core/state/game_constants.h"
#include "core/state/kivo_player_prefs.h"
#include "engine/scene/scenes.h"
#include "platform/settings.h"
#include "platform/sharing.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/screen/ui_manager.h"

namespace tessara {
namespace {

void logQuestion(const char* impression) {
  analytics().LogFirebaseEvent_Impression("completed.panel", false);
  analytics().LogFirebaseEvent_Impression(impression);
}

}  // namespace

void RateYourApp::onCreate() {
  // The room asks whenever its main panel shows, which can be while the question is still up.
  if (instance) {
    // The newcomer hides and unloads its own scene, and returns before it can replace the instance
    // or log the question a second time.
    setActive(false);
    return UnloadCurrentScene();
  }
  instance = this;
  logQuestion("rate.panel");
}

void RateYourApp::onFrame() {
  const bool askingToRate = rateObject->activeSelf();
  // The back key is asked for last, so it is not taken while neither question is up. It then
  // counts as a no to the question that shows.
  if (!(askingToRate || feedbackObject->activeSelf()) || !takeBackKey()) return;
  askingToRate ? rateUrAppClose() : FeedbackNo();
  AudioManager::PlayOneShot(Sound::BUTTON);
}

void RateYourApp::onFocus(bool focused) {
  // True only when focus comes back after a loss: a focus event while the game already has focus
  // changes nothing.
  const bool returned = focused && !deviceActive;
  deviceActive = focused;
  if (!returned) return;
  if (feedbackActive)
    feedbackNote->setActive(true);
  else if (rateActive)
    rateusNote->setActive(true);
  else if (GameConstants::GameRated)
    feedbackNote->setActive(true);
}

void RateYourApp::Accept(Node& note) {
  analytics().LogFirebaseEvent_ButtonTap("yes");
  forcePauseInterstitial(true);
  rateObject->setActive(false);
  feedbackObject->setActive(false);
  // The note is held by reference, so it must still exist a second later. If onFocus has shown it
  // by then, activating it again does no harm.
  after(1, [&note] {
    analytics().LogFirebaseEvent_Impression("thankyou.panel");
    note.setActive(true);
  });
}

void RateYourApp::rateUrAppClick() {
  // Set before the link opens, because onFocus reads it to choose the thanks when the player
  // returns.
  rateActive = true;
  Accept(*rateusNote);
  GameConstants::GameRated = true;
  // The key includes the app version, so the mark counts for this version and not for a later one.
  KivoPlayerPrefs::SetInt(withAppVersion("rated"), 1);
  openLink(settings().storePage);
}

void RateYourApp::rateUrAppClose() {
  analytics().LogFirebaseEvent_ButtonTap("no");
  logQuestion("feedback.panel");
  rateObject->setActive(false);
  feedbackObject->setActive(true);
}

void RateYourApp::feedback() {
  feedbackActive = true;
  Accept(*feedbackNote);
  QuestManager::AddProgressForTask(QuestManager::AllQuests::FEEDBACK, 1);
  AudioManager::PlayOneShot(Sound::BUTTON);
  openLink(settings().feedbackForm);
}

void RateYourApp::FeedbackNo() {
  analytics().LogFirebaseEvent_ButtonTap("no");
  // Starts the count of launches over once the player has turned down both questions.
  GameConstants::GameLaunchCounterForRate = 0;
  Leave();
}

void RateYourApp::OnClickOkayButton() {
  analytics().LogFirebaseEvent_ButtonTap("okay");
  Leave();
}

void RateYourApp::Leave() {
  forcePauseInterstitial(false);
  UnloadCurrentScene();
  // The scene can also be open with no room behind it, and then there is nothing to move on.
  if (auto& room = UIManager::instance) room->GoToLevelSelectAfterCompletion();
}

void RateYourApp::UnloadCurrentScene() { scenes().unload(node().scene()); }

}  // namespace tessara
