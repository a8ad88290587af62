// The panels in which the room's host speaks, and the reward that follows.
#include "engine/prelude.h"
#include "rewards/room_complete/ui_reward_handler.h"
#include "rooms/room/game_manager.h"
#include "rooms/screen/room_panels.h"
#include "rooms/screen/ui_manager.h"
#include "rooms/tutorial/host_dialogue.h"
#include "rooms/tutorial/ui_text_type_writer.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using theme::Style;

// A tablet raises it by 100 and scales it by 1.5. Its pivot is where that leaves its feet on the bottom edge.
Image& buildCharacter(Node& parent, float x) {
  Image& portrait = buildHostPortrait(parent, "");
  Node& node = portrait.node();
  node.position = {x, 200};
  // The pivot lies 200 above the feet, which puts them at 200 - 200 = 0. On a tablet the sum is
  // 300 - 1.5 × 200, again 0. Changing the 200 here means changing the position above too.
  node.pivot.y = 200 / node.size.y;
  return portrait;
}

void buildThanks(Node& parent, UIManager& screen) {
  Node& root = parent.addFill("Thanks");
  screen.missingStoryPanel = root;
  theme::dimmer(root, 0.2f);
  screen.roomCompleteHeaderText = theme::ribbon(root, "", {0, -120}, 1000);
  theme::popWhenShown(screen.roomCompleteHeaderText->node().parent()->anchor(anchor::kTop));
  screen.levelEndCharacter2Image = buildCharacter(root, 660);
  // Stands 200 higher than the first character, and is added before it.
  screen.levelEndCharacter2Image->node().position.y += 200;
  screen.levelEndCharacterImage = buildCharacter(root, -660);

  const HostDialogue dialogue = buildHostDialogue(root);
  screen.someCharacterNameText = dialogue.name;
  // The dialogue's single text is switched off, and a column of two lines takes its place; its
  // position and width still set theirs.
  dialogue.words.setActive(false);
  Node& lines =
      theme::column(*dialogue.words.node().parent(), "Lines", dialogue.words.node().position - Vec2{0, 12}, 0);
  // Goes through the addresses of the two fields, so that each new label is stored straight in the
  // screen.
  for (Ref<Text>* line : {&screen.levelEndStoryText, &screen.levelEndRewardStoryText}) {
    *line = theme::label(lines, "Line", "", {}, {dialogue.words.node().size.x, 96}, 38, Style::Body);
    (*line)->align = Text::Align::Left;
  }
  dialogue.next.onClick.add(screen, &UIManager::ShowRewardScreen);
}

UIRewardHandler& buildReward(Node& parent, UIManager& screen) {
  const theme::Dialog dialog =
      theme::dialog(parent, "Final Reward", "room/rewardTitle", {1100, 900}, theme::Closable::No);
  // Starts hidden within a panel that is hidden too, so showing the outer panel brings up the
  // thanks alone.
  screen.finalRewardScreen = dialog.root.hide();
  screen.rewardPanel = dialog.panel;
  theme::confetti(dialog.root);

  Text& story = theme::label(dialog.panel, "Final Story", "room/finalStory", {0, 280}, {940, 110}, 40, Style::Body);
  screen.finalStoryText = story.node().add<UITextTypeWriter>();
  // The story text is itself a button: a tap on it goes to FinishFinalStoryAndShowRewards, while
  // the typewriter on the same node handles the writing.
  story.node().add<Button>().onClick.add(screen, &UIManager::FinishFinalStoryAndShowRewards);
  UIRewardHandler& reward = buildRewardHandler(dialog.panel.addChild("Reward Place", {0, -4}));
  screen.totalGemsReceivedText = reward.amountText;

  Node& buttons = theme::row(dialog.panel, "Buttons", {0, -318}, 40);
  screen.doubleRewardButton = theme::videoButton(buttons, "Double", "room/double", {});
  screen.doubleRewardButton->onClick.add(screen, &UIManager::PlayButtonSound);
  screen.doubleRewardButton->onClick.add(screen, &UIManager::DoubleReward);
  screen.claimButton = theme::button(buttons, "Claim", "common/claim", {});
  screen.continueButton = theme::button(buttons, "Continue", "common/continue", {});
  // Claim and Continue share one handler, so a change to ClaimReward affects both.
  for (const auto& button : {screen.claimButton, screen.continueButton})
    button->onClick.add(screen, &UIManager::ClaimReward);
  return reward;
}

}  // namespace

// The thanks are built first and the reward dialog after them, under one root that blocks what
// lies behind. The reward handler is passed back for the caller to keep in the canvas handler.
UIRewardHandler& buildCompletionPanels(Node& parent, UIManager& screen) {
  Node& root = parent.addFill("Room Complete").hide();
  screen.roomCompletePanel = root;
  root.add<Blocker>();
  buildThanks(root, screen);
  return buildReward(root, screen);
}

void buildStoryPanel(Node& parent, UIManager& screen) {
  // The face and terms are read once, here, so the manager must exist and be filled in before this
  // panel is built; later changes to those fields do not reach it.
  const GameManager& room = *GameManager::instance;
  Node& root = parent.addFill("Story Panel").hide();
  screen.storyPanel = root;
  theme::dimmer(root, 0.3f);
  buildHostPortrait(root, room.characterNormalFace);
  const HostDialogue dialogue = buildHostDialogue(root);
  dialogue.name.setTerm(room.characterNameStoryKey);
  dialogue.words.setTerm(room.levelEndStory);
  dialogue.words.node().add<UITextTypeWriter>();
  screen.storyText = dialogue.words;
  // The next button closes the story and brings up the main panel in one press.
  dialogue.next.onClick.add(&screen, [&screen] {
    screen.HideStory();
    screen.ShowMainPanel();
  });
}

}  // namespace tessara
