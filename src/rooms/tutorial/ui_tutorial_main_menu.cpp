/*
 * Plays the host's introduction in the menu and, on its button, opens the stories with just the
 * first card left active. The texts are set on the first frame, with terms and a background of
 * their own for a new install.
 */
#include "rooms/tutorial/ui_tutorial_main_menu.h"

#include "core/audio/audio_manager.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"
#include "rooms/stories/ui_story_element.h"
#include "rooms/stories/ui_story_handler.h"
#include "rooms/tutorial/onboarding_log.h"

namespace tessara {

void UITutorialMainMenu::onCreate() {
  // Once the tutorial is complete, this node is left as the builder made it.
  if (!GameConstants::TutorialComplete) enterButtonObject->setActive(true);
}

void UITutorialMainMenu::onFirstFrame() {
  if (viewport().aspect() < 1.4f)
    for (const auto& character : allCharactersToResizeOnIpad) character->setScale(1.35f);
  const bool newInstall = analytics()._version_2_7_1;
  const std::string version = newInstall ? "_v_2_7_1" : "";
  if (newInstall) background->picture = room2CrappyBackground;
  titleText->setTerm("Tutorial/hostCharacterName" + version);
  descriptionText->setTerm("Tutorial/hostDialogue1" + version);
}

void UITutorialMainMenu::OnClickTutorial1() {
  logGameIntro(1, 1);
  analytics().SetStoryPanelType(EStoryPanelType::clients);
  analytics().SetGamePanelType(EGamePanelType::story);
  analytics().LogFirebaseEvent_Impression("panel");
  enterButtonObject->setActive(true);
  enterButtonObjectStory2->setActive(true);
  AudioManager::PlayOneShot(Sound::BUTTON);
  logTutorialMilestone(1);

  stories->setActive(true);
  allStories->scrollRectElement->setEnabled(false);
  // Starts at 1, so the card at index 0 stays; with one card or none, nothing is hidden.
  for (int i = 1; i < countOf(allStories->storyElements); ++i) allStories->storyElements[i]->setActive(false);
  // Input is cut before the half-second fade, or a second press during it would log and open
  // everything again.
  node().interactable = false;
  tween::fade(node(), 0, 0.5f).onComplete(this, [this] { setActive(false); });
}

}  // namespace tessara
