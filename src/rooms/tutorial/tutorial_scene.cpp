/*
 * Builds the two hidden screens in which the guide speaks, one over whatever lies behind it and
 * one over its own background. Both put down a dimmer, then the portraits, then the dialogue box
 * and last the full-size button, so that the button lies over the rest. The builders hand back
 * references to the new parts, which the screens' components keep for changing the words and
 * pictures later.
 */
#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"
#include "rooms/tutorial/host_dialogue.h"
#include "rooms/tutorial/ui_tutorial_handler.h"
#include "rooms/tutorial/ui_tutorial_main_menu.h"
#include "theme/theme.h"

namespace tessara {

Image& buildHostPortrait(Node& parent, std::string picture) {
  Image& portrait = theme::picture(parent, "Host", std::move(picture), {-670, 0}, {560, 616});
  portrait.preserveAspect = true;
  // Anchor and pivot share the bottom edge, so at y 0 the feet stand on the parent's edge whatever
  // the scale.
  portrait.node().anchor(anchor::kBottom).pivot = anchor::kBottom;
  return portrait;
}

HostDialogue buildHostDialogue(Node& parent) {
  Node& box = theme::picture(parent, "Dialogue", "ui/panel", {240, 200}, {1280, 320}).node().anchor(anchor::kBottom);
  theme::popWhenShown(box);
  Text& name = theme::ribbon(box, "", {-340, 150}, 520);
  Text& words = theme::label(box, "Words", "", {-30, -14}, {1080, 200}, 44, theme::Style::Body);
  words.align = Text::Align::Left;
  Image& arrow = theme::icon(box, "nav/play", {566, -84}, 56);
  arrow.color = theme::kGreen;
  arrow.node().add<UITweenMovement>(Vec2{578, -84}, Vec2{562, -84}, 0.45f);
  // The button hangs on the parent, not on the box, so it takes taps outside the box too.
  return {name, words, parent.addFill("Continue").add<Button>()};
}

UITutorialHandler& buildTutorialHandler(Node& parent) {
  Node& root = parent.addFill("Tutorial").hide();
  auto& tutorial = root.add<UITutorialHandler>();
  theme::dimmer(root, 0.3f);
  Image& calm = buildHostPortrait(root, kGuidePortrait);
  // Both portraits stand in the same spot; the handler gets both and so can swap one for the
  // other.
  Image& happy = buildHostPortrait(root, kGuideHappyPortrait);
  tutorial.hostCharacter1ImageElement = calm;
  tutorial.hostCharacter2ImageElement = happy;
  tutorial.hostCharacter1RectElement = calm.node();
  tutorial.hostCharacter2RectElement = happy.node();
  tutorial.allCharactersToResizeOnIpad = {calm.node(), happy.node()};
  const HostDialogue dialogue = buildHostDialogue(root);
  tutorial.titleText = dialogue.name;
  tutorial.dialogueText = dialogue.words;
  dialogue.next.onClick.add(tutorial, &UITutorialHandler::OnClickContinueButton);
  return tutorial;
}

UITutorialMainMenu& buildTutorialMainMenu(Node& parent) {
  Node& root = parent.addFill("Introduction").hide();
  auto& intro = root.add<UITutorialMainMenu>();
  intro.background = theme::background(root, "backgrounds/menu");
  intro.room2CrappyBackground = "rooms/Story2/card_before";
  theme::dimmer(root, 0.2f);
  intro.allCharactersToResizeOnIpad = {buildHostPortrait(root, kGuideHappyPortrait).node()};
  const HostDialogue dialogue = buildHostDialogue(root);
  intro.titleText = dialogue.name;
  intro.descriptionText = dialogue.words;
  dialogue.next.onClick.add(intro, &UITutorialMainMenu::OnClickTutorial1);
  return intro;
}

}  // namespace tessara
