/*
 * Builds the nodes for the timed rewards: the persistent handler with its button and missile
 * templates, and the scene that lists the rewards. The builders and the code that fills the nodes
 * meet through node names such as "TimerContainer" and "ClaimButton", so a rename here must be
 * made there too. Rows are templates that UITimerBaseReward instantiates after the scene is built,
 * which is why the panel finds its height while running.
 */
#include "core/adapters/small_widgets.h"
#include "core/effects/stored_counter.h"
#include "core/effects/ui_tweens.h"
#include "core/state/game_constants.h"
#include "engine/io/resources.h"
#include "engine/prelude.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rewards/timed/ui_timer_base_reward.h"
#include "theme/theme.h"
#include "word/boosters/word_buy_particle.h"

namespace tessara {
namespace {

using theme::Style;

constexpr Vec2 kRowSize{1240, 182};
// Equals the 170 that pinToEdges takes off the panel's height plus the list's margin of 8 above
// and below, so the three must change together.
constexpr float kPanelChrome = 186;   // the ribbon above the list, the margin below it and the well's rim
constexpr float kTallestPanel = 800;  // three rows; more scroll
constexpr float kShortestPanel = 420;

// Shrinks the panel to the rows it lists, so that one or two rows sit in no great empty well.
class PanelFitter : public Component {
 public:
  PanelFitter(Node& panel, Layout& rows) : panel(panel), rows(rows) {}

 private:
  // Runs every late frame because the rows arrive after the scene is built. One row of 182 plus
  // 186 makes 368, which is raised to 420; the empty row of 340 makes 526. Spacing in the layout
  // comes on top.
  void onLateFrame() override {
    // The size read on the next line would be out of date without this.
    rows->rebuild();
    panel->size.y = std::clamp(rows->node().rectSize().y + kPanelChrome, kShortestPanel, kTallestPanel);
  }

  Ref<Node> panel;
  Ref<Layout> rows;
};

// Pins the ribbon and the close button to the panel's top, and stretches the list's well between its edges.
void pinToEdges(const theme::Dialog& dialog, Node& well, Node& list) {
  dialog.title.node().parent()->anchor(anchor::kTop).at({0, -18});
  dialog.close->node().anchor(anchor::kTopRight).at({-44, -40});
  well.stretch().at({0, -24});
  // On a stretched node the size is relative to the parent: a panel of 1400 by 800 gives a well of
  // 1290 by 630, and the well then follows the panel as it shrinks.
  well.size = {-110, -170};
  list.stretch(8);
}

void buildYourRewardButton(Node& root) {
  // AddNewButton looks up "TimerContainer", "Notification" and "Timer" by name in what is built
  // here.
  Node& parts = root.addChild("VerticalContainer");
  Button& button = theme::iconButton(parts, "Your Rewards", "icons/chest", {}, theme::Tone::Cream);
  auto& lid = theme::iconOf(button).node().add<UIGiftSpriteHolder>();
  // The chest's second sprite shows for as long as the button is held down.
  button.onPressedChanged.add(&lid, [&lid](bool pressed) { pressed ? lid.ChangeToSprite2() : lid.ChangeToSprite1(); });
  Node& dot = theme::badge(theme::faceOf(button), {50, 54}, "!", {50, 50}).root;
  dot.name = "Notification";
  dot.add<UITweenInOut>(1.2f, 0.5f);
  Node& timer = theme::picture(parts, "TimerContainer", "ui/pill", {0, -76}, {160, 46}).node();
  timer.require<Image>().sliceScale = 0.7f;
  theme::label(timer, "Timer", "", {0, 1}, {140, 38}, 26, Style::Light);
}

void buildMissile(Node& root) {
  root.add<Canvas>(theme::order::kFlyIn);
  theme::picture(root, "Glow", "fx/glow", {}, {460, 460}).color = theme::kSun;
  // StartTweenWithSpeed halves the missile's scale, so this icon of 260 units flies at 130.
  theme::icon(root, "icons/coins", {}, 260);
  theme::twinkles(root, {}, {360, 360});
}

Text& rowText(Node& row, std::string name, float y, float height, float fontSize, Style style) {
  Text& text = theme::label(row, std::move(name), "", {-50, y}, {640, height}, fontSize, style);
  // The text box is centred on x = -50 and 640 wide, so the lines start at -370 and end by 270.
  // That clears the icon on the left and the timer and button on the right.
  text.align = Text::Align::Left;
  return text;
}

void buildRow(Node& row) {
  row.size = kRowSize;
  row.add<Image>("ui/card");
  // Two places shared by parts that take turns: the reward or the challenge trophy on the left,
  // and the timer, the claim button or the tick on the right. The screen switches between them by
  // showing and hiding.
  const Vec2 left{-500, 4}, right{450, 2};
  Node& reward = row.addChild("RewardContainer", left);
  theme::icon(reward, "", {0, 26}, 100).node().name = "RewardIcon";
  theme::label(reward, "RewardAmount", "", {0, -46}, {200, 52}, 40, Style::Heading);
  // AddChallengeRow shows this in place of RewardContainer.
  theme::icon(row, "icons/trophy", left, 130).node().hide().name = "Challenge";
  // Room for a description that wraps onto two lines, as German ones do.
  rowText(row, "Header", 46, 62, 46, Style::Heading);
  rowText(row, "Description", -30, 88, 31, Style::Body);

  // Starts out visible, and the counter's callback swaps it for the claim button when the wait
  // ends.
  Node& timer = theme::picture(row, "TimerContainer", "ui/pill", right + Vec2{10, 0}, {260, 70}).node();
  theme::icon(timer, "icons/clock", {-122, 0}, 84);
  theme::label(timer, "Timer", "", {18, 1}, {186, 56}, 36, Style::Light);
  theme::button(row, "ClaimButton", "", right, theme::Tone::Green, {280, 110}).node().hide();
  // Hidden until ClaimReward puts it where the button was.
  Node& claimed = theme::picture(row, "RewardClaimed", "icons/tick", right, {110, 110}).node().hide();
  theme::popWhenShown(claimed);
}

void buildEmptyRow(Node& row) {
  row.size = {kRowSize.x, 340};
  theme::icon(row, "icons/chest_open", {0, 66}, 190);
  // Has the same name as in a normal row, since onFirstFrame sets its text through that name.
  theme::label(row, "Description", "", {0, -96}, {1000, 120}, 40, Style::Body);
}

// Makes one balance display and the particle flight that ends at its icon. The amount text is
// handed back through the reference, the flight through the return value.
WordBuyParticle& buildBalance(Node& root, UITimerBaseReward& screen, Ref<Text>& amount, const char* name,
                              const char* picture, float x, const StoredInt& balance) {
  const theme::BalancePill pill = theme::balancePill(root, name, picture, {x, -72});
  // The display is for reading only, so it lets input through to what lies under it.
  pill.root.anchor(anchor::kTopRight).blocksInput = false;
  pill.plus.hide();
  pill.amount.node().position.x += 18;
  amount = pill.amount;
  WordBuyParticle& flight = buildWordBuyParticle(root, picture, pill.icon.node());
  // The number shown follows the stored balance by way of the flight's counter.
  flight.counter = followStored(pill.amount, balance);
  flight.callbackEvents.add(screen, &UITimerBaseReward::PlayLandingSound);
  return flight;
}

}  // namespace

void buildTimerBaseRewardHandler(Node& root) {
  auto& handler = root.addFill("TimerBaseRewardHandler").add<TimerBaseRewardHandler>();
  // Saved rewards are matched to this table by type and id, so an id removed from it leaves its
  // saved rewards without a row. Loading the save does not consult the table, so it can be filled
  // after the component is added.
  handler.rewardData = readTimedRewardTable(parseJson(resources().require("tables/timed_rewards.json")));
  handler.buttonTemplate = buildYourRewardButton;
  handler.missileTemplate = buildMissile;
}

void buildTimerRewardScene(Node& root) {
  root.add<Canvas>(theme::order::kPanel);
  auto& screen = root.add<UITimerBaseReward>();
  // The screen creates its rows in its first frame, so the templates and the container must be set
  // by then.
  screen.itemTemplate = buildRow;
  screen.emptyItemTemplate = buildEmptyRow;
  const theme::Dialog dialog = theme::dialog(root, "Your Rewards Panel", "yourRewards/title", {1400, kTallestPanel});
  dialog.panel.position.y = -70;
  dialog.close->onClick.add(screen, &UITimerBaseReward::OnCloseButton);
  Node& well = theme::inset(dialog.panel, "List", {0, -24}, {1290, 630});
  ScrollView& list = theme::scrollList(well, "Rewards", {}, {1270, 614});
  screen.container = list.content;
  pinToEdges(dialog, well, list.node());
  // Watches the list's content, not the scrolling window around it, whose height depends on the
  // panel.
  root.add<PanelFitter>(dialog.panel, list.content->require<Layout>());
  // GetRewardByType uses these flights without a test, so both must be set even if no listed
  // reward pays that kind.
  screen.coinParticle =
      buildBalance(root, screen, screen.coinAmountText, "Coins", "icons/coin", -500, GameConstants::Coins);
  screen.gemsParticle =
      buildBalance(root, screen, screen.gemsAmountText, "Gems", "icons/gem", -190, GameConstants::Gems);
}

}  // namespace tessara
