/*
 * Runs edit-design mode and the tutorial that explains it. Open asks the HUD to enter the mode;
 * when the panel becomes active, onEnable refreshes the progress, sets isEditing and shows the
 * tutorial until it has been completed. OnClickExitEditDesign undoes this and hands the screen
 * back to the HUD. The tutorial advances one step for each OnContinue, and its last step sets the
 * flag that onEnable reads.
 */
#include "rooms/screen/ui_edit_design.h"

#include "analytics/analytics_handler.h"
#include "analytics/events_helper.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "rooms/furniture/edit_button.h"
#include "rooms/room/open_room.h"

namespace tessara {
using namespace open_room;
namespace {

constexpr const char* kImpression = "edit.design.panel";

}  // namespace

void UIEditDesign::Open() {
  if (!activeSelf()) hud().OnClickEditDesign();
}

// Runs at each activation, so progress is current when the player comes back from another panel.
// With 3 of 12 objects unlocked the text reads "3/12" and the slider stands at 3 of 12.
void UIEditDesign::onEnable() {
  const int unlocked = room().totalUnlockedObjects, total = room().totalNumOfObjectsToBeUnlocked;
  progressText->setText(fmt::format("{}/{}", unlocked, total));
  progressSlider->maxValue = total;
  progressSlider->setValue(unlocked);
  isEditing = true;
  keepUnlockingPanel->setActive(false);
  if (!GameConstants::EditDesignTutorialComplete) tutorial->setActive(true);
  analytics().LogFirebaseEvent_Impression(kImpression);
}

void UIEditDesign::onFrame() {
  if (input().released()) after(0.02, [this] { PopoutAllButtons(); });
}

// Despite the name, this pulls buttons in: only those that are out are closed, so a tap anywhere
// folds them away.
void UIEditDesign::PopoutAllButtons() {
  for (EditButton* button : scenes().findAll<EditButton>())
    if (button->isButtonOut) button->ForcePopIN();
}

// Hiding records the buttons, and showing works through that record, so showing has no effect
// before the first hide.
void UIEditDesign::ShowAllUnlockButtons(bool show) {
  // The list only grows, so that hiding twice in a row forgets none.
  if (!show)
    for (const auto& button : unlockButtons())
      if (std::count(allUnlockButton.begin(), allUnlockButton.end(), button) == 0) allUnlockButton.push_back(button);
  for (const auto& button : allUnlockButton) {
    // An object bought while the buttons were hidden does not get its button back.
    button->setActive(show && !button->myObject->Unlocked());
    button->HideBuy();
  }
}

void UIEditDesign::ShowKeepUnlocking(const std::string& furnitureName) {
  keepUnlockingPanel->setActive(true);
  keepUnlockingText->setText("Keep decorating to unlock " + furnitureName);
  // Replaces a countdown that is still running, so a second message gets its own full 2.8 seconds.
  restart(keepDecorating, HideKeepDecorating());
}

Routine UIEditDesign::HideKeepDecorating() {
  co_await seconds(2.8);
  keepUnlockingPanel->setActive(false);
  analytics().LogFirebaseEvent_Impression(kImpression);
}

void UIEditDesign::HideKeepDecoratingForced() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  keepUnlockingPanel->setActive(false);
  // Without this the pending routine would still run, hide a later message too early and log a
  // second impression.
  keepDecorating.stop();
  analytics().LogFirebaseEvent_ButtonTap("close");
  analytics().LogFirebaseEvent_Impression(activeSelf() ? kImpression : "panel");
}

void UIEditDesign::OnClickExitEditDesign() {
  // With several fingers down only the logging is skipped; the mode is left all the same.
  if (!multiTouching()) {
    analytics().LogFirebaseEvent_ButtonTap("close");
    analytics().LogFirebaseEvent_Impression("panel");
  }
  keepUnlockingPanel->setActive(false);
  // Leaving the mode also counts as finishing the earlier onboarding, blueprint included.
  GameConstants::TutorialComplete = true;
  GameConstants::TutorialBluePrintComplete = true;
  for (const auto& object : room().allObjects) {
    if (object->editButton) object->editButton->HideBubble();
    object->ShowHideEditButton(false);
  }
  setActive(false);
  isEditing = false;
  hud().OnEnterAnimation();
  hud().OnClickExitDesignEdit();
  screen().HideSelectOptions();
  if (auto& quests = QuestManager::instance) quests->CheckIfAnyQuestIsCompleted();
  screen().editDesignPanelActive = false;
}

void UIEditDesignTutorial::onFirstFrame() {
  // Screens narrower than 1.4 to 1 get larger characters: 4:3 is about 1.33 and qualifies, 16:9 is
  // about 1.78 and does not.
  if (viewport().aspect() < 1.4f)
    for (const auto& character : allCharactersToResizeOnIpad) character->setScale(1.35f);
  UpdateTutorial();
}

void UIEditDesignTutorial::OnContinue() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  ++tutorialStep;
  UpdateTutorial();
}

// Shows the current step. Step 0 comes from onFirstFrame, each later one from OnContinue, and step
// 5 closes the tutorial; calls beyond that do nothing.
void UIEditDesignTutorial::UpdateTutorial() {
  constexpr int kLastStep = 5;
  // Indexed by step, 0 to 3. "tutorialEDM02" is not in the list because step 0 logs it together
  // with the first; step 1 therefore logs "tutorialEDM03".
  constexpr const char* kOnceFlags[] = {"tutorialEDM01", "tutorialEDM03", "tutorialEDM04", "tutorialEDM05"};
  const int step = tutorialStep;
  if (step > kLastStep) return;
  titleTextElement->setTerm("Tutorial/hostCharacterName");
  if (step > 0)
    analytics().LogFirebaseEvent_TutorialEvent(fmt::format("19_{}", 10015 + step), fmt::format("edit_design_{}", step),
                                               "2");
  if (step < countOf(kOnceFlags) && StoredNumber(kOnceFlags[step]).markOnce()) {
    EventsHelper::LogEvent(kOnceFlags[step]);
    if (step == 0) EventsHelper::LogEvent("tutorialEDM02");
  }
  // The covers are not numbered in order of use: step 1 shows the third, step 2 the first, step 3
  // the second, and the other steps none.
  tutorialCover3->setActive(step == 1);
  tutorialCover1->setActive(step == 2);
  tutorialCover2->setActive(step == 3);
  // The dialogue terms start at 5, so step 0 reads "Tutorial/hostDialogue5" and step 4
  // "Tutorial/hostDialogue9".
  if (step < kLastStep) return dialogueTextElement->setTerm(fmt::format("Tutorial/hostDialogue{}", 5 + step));
  // From here on onEnable no longer shows the tutorial, and UIManager::ReadKeys begins to accept
  // the back key.
  GameConstants::EditDesignTutorialComplete = true;
  setActive(false);
}

}  // namespace tessara
