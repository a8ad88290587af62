/*
 * Builds the node trees of the quest screen, of the quest service with its banner, and of the
 * announcement that quests are unlocked. The builders create widgets, wire their presses to
 * methods of a component, and store references to them in that component, which drives them
 * afterwards. That component is therefore added to the root before the parts that fill it. Task
 * rows are the exception: buildRow is handed over as a recipe and run when a task is listed.
 */
#include "rewards/quests/quest_scene.h"

#include "core/adapters/input_guards.h"
#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"
#include "rewards/quests/gift_status.h"
#include "rewards/quests/quest_info_stat.h"
#include "rewards/quests/quest_ui.h"
#include "rewards/quests/quest_unlocked.h"
#include "rewards/quests/star_tiers.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using theme::Style;
using theme::Tone;

// The row size also sets the width of the well and list in the main panel, and the banner's height
// decides how far outside the screen it waits.
constexpr Vec2 kRowSize{960, 136}, kTrackSize{620, 366}, kBannerSize{940, 170};
constexpr float kChestSide = 132;

// Returns the number's label, not the star, so that the banner can keep it and change the amount.
// A task row ignores the result and keeps the fixed kStarsPerTask.
Text& starReward(Node& parent, Vec2 position) {
  Node& star = theme::icon(parent, "icons/star", position, 92).node();
  return theme::label(star, "Stars", theme::literal(std::to_string(QuestManager::kStarsPerTask)), {0, -6}, {84, 50}, 34,
                      Style::Display);
}

// The position is still the middle of the box, only the text inside starts at its left edge. The
// row's description, 400 wide at x -130, thus begins at -330, just clear of the icon that ends at
// -350.
Text& leftLabel(Node& parent, const char* name, const theme::Words& words, Vec2 position, Vec2 box, float size,
                Style style) {
  Text& text = theme::label(parent, name, words, position, box, size, style);
  text.align = Text::Align::Left;
  return text;
}

// The recipe behind QuestUI::questInfoStat. CreateQuestsList instantiates it and calls
// QuestInfoStat::Show, so the icon, description and progress are left empty here.
void buildRow(Node& node) {
  node.size = kRowSize;
  auto& row = node.add<QuestInfoStat>();
  theme::card(node, "Card", {}, kRowSize);
  row.iconImage = theme::icon(node, "", {-400, 4}, 100);
  row.questDescriptionText = leftLabel(node, "Description", "", {-130, 4}, {400, 100}, 35, Style::Body);
  row.progressText = theme::label(node, "Progress", "", {140, 4}, {136, 50}, 34);
  starReward(node, {256, 6});
  // The button and the tick below occupy the same spot, so a row reads properly with just one of
  // them active. The row keeps both nodes for that.
  Button& go = theme::button(node, "Go", "Quests/go", {384, 4}, Tone::Green, {150, 92});
  go.onClick.add(row, &QuestInfoStat::Go);
  row.goButton = go.node();
  row.correctSign = theme::icon(node, "icons/tick", {384, 4}, 88).node();
}

// Creates a chest in two forms: the one that stays on the track, closed or opened, and a hidden
// travelling copy that jumps and flies to the reward panel. Each tier's picture needs a companion
// whose name ends in "_open".
GiftStatus& buildChest(Node& parent, const std::string& name, const RewardQuests& tier, Vec2 position) {
  const std::string opened = std::string(tier.picture) + "_open";
  Button& button = theme::bareButton(parent, name, position, {kChestSide, kChestSide});
  Node& node = button.node();
  auto& chest = node.add<GiftStatus>();
  chest.button = button;
  chest.rays = theme::rays(node, {}, 260).hide();
  chest.myImage = theme::icon(theme::faceOf(button), tier.picture, {}, kChestSide);
  // The tick is a child of the opened picture, so hiding or showing that one node switches both.
  chest.unlockedObj = theme::icon(node, opened, {}, kChestSide).node().hide();
  theme::icon(*chest.unlockedObj, "icons/tick", {44, -40}, 52);

  // It grows fourfold on its way into the reward panel, so it is drawn that large and shrunk, to stay sharp.
  constexpr float kGrowth = 4, kTravellingSide = 400, kJumpScale = kChestSide * kGrowth / kTravellingSide;
  // The picture is 400 wide inside a parent scaled to 1/4. With kJumpScale = 132 * 4 / 400 = 1.32
  // it appears 400 * 1.32 / 4 = 132 wide, exactly the chest on the track. Back at scale 1 it
  // appears 100 wide, and 400 after the fourfold growth. Changing one of these constants alone
  // breaks the match.
  chest.giftAnimator = node.addChild("Travelling").hide();
  Node& shrunk = chest.giftAnimator->addChild("Shrunk", {0, -11});
  shrunk.setScale(1 / kGrowth);
  Node& closed = theme::icon(shrunk, tier.picture, {}, kTravellingSide).node();
  chest.openedLook = theme::icon(shrunk, opened, {}, kTravellingSide).node();
  chest.jumper = closed.add<Animator>();
  // Resets position and scale first, so a second jump starts like the first. The reference to the
  // node stays valid because the animator sits on that very node.
  chest.jumper->define("giftJump", [&closed](Tween clip) {
    closed.at({}).setScale(kJumpScale);
    // Each hop takes 0.22 s up, with the shake alongside, and 0.26 s down. Three hops and the
    // final 0.5 s of shrinking make 1.94 s in all.
    for (int hop = 0; hop < 3; ++hop)
      clip.append(tween::moveY(closed, 160, 0.22f))
          .join(tween::punchRotation(closed, 10, 0.22f, 2))
          .append(tween::moveY(closed, 0, 0.26f).ease(Ease::InQuad));
    // Ends at the scale from which the fourfold growth gives the full travelling size.
    clip.append(tween::scale(closed, 1, 0.5f));
  });
  return chest;
}

// A box with the stars and the three chests, each over its threshold.
Node& buildTrack(Node& panel, QuestUI& ui, QuestUI::Track& track, const StarTiers& tiers, const std::string& name,
                 float y) {
  // Keeps a pointer, so the tiers must outlive the screen, as the two shared tables passed in do.
  track.tiers = &tiers;
  Node& box = theme::inset(panel, name, {-500, y}, kTrackSize);
  leftLabel(box, "Heading", fmt::format("Quests/{}Stars", tiers.name), {-110, 130}, {340, 64}, 44, Style::Heading);
  Node& counter = theme::shade(box, "Counter", {196, 130}, {190, 62});
  theme::icon(counter, "icons/star", {-88, 2}, 78);
  track.pointsText = theme::label(counter, "Stars", "", {20, 0}, {132, 54}, 36, Style::Light);
  for (int tier = 0; tier < StarTiers::kCount; ++tier) {
    // Gives the centres -170, 26 and 222. The last chest ends at 222 + 66 = 288, inside the box's
    // edge at 310.
    const float x = -170 + 196.f * tier;
    GiftStatus& chest = buildChest(box, fmt::format("{} Gift {}", name, tier + 1), tiers.tiers[tier], {x, 14});
    // The tier is captured by value because the loop variable is gone by the time of the press.
    // The track can be a reference, since it is a member of the screen itself.
    chest.button->onClick.add(&ui, [&ui, &track, tier] { ui.ShowRewardDetails(track, tier); });
    track.chests[tier] = chest;
    // The daily box has a progress bar from -104 to -60 under its chests, so its thresholds go
    // below that. The test compares addresses, so a copy of the daily tiers would get the weekly
    // layout.
    const float labelY = &tiers == &rewardsDailyQuests ? -138 : -104;
    theme::icon(box, "icons/star", {x - 40, labelY + 2}, 42);
    leftLabel(box, "Threshold", theme::literal(std::to_string(tiers.tiers[tier].rewardAt)), {x + 26, labelY}, {80, 48},
              36, Style::Body);
  }
  return box;
}

// Fills in the parts of QuestUI that are seen first: both tracks, the task list and the countdown.
void buildMainPanel(Node& root, QuestUI& ui) {
  const theme::Dialog dialog = theme::dialog(root, "Main Panel", "Quests/title", {1740, 940});
  ui.mainPanel = dialog.root;
  dialog.close->onClick.add(ui, &QuestUI::ExitQuests);
  theme::pressOnBackKey(*dialog.close, &backKeyOutsidePauses);

  Node& daily = buildTrack(dialog.panel, ui, ui.daily, rewardsDailyQuests, "Daily", 170);
  ui.progressSlider = theme::progressBar(daily, "Progress", {-22, -82}, {500, 44}).slider;
  // Matches the "/100" that UpdateQuestPoints writes. Only the daily track has a bar.
  ui.progressSlider->maxValue = 100;
  buildTrack(dialog.panel, ui, ui.weekly, rewardsWeeklyQuests, "Weekly", -216);

  Node& well = theme::inset(dialog.panel, "Well", {320, 13}, {kRowSize.x + 30, 680});
  ScrollView& list = theme::scrollList(well, "Tasks", {}, {kRowSize.x, 664}, theme::Direction::Down, 8);
  // Each scroll is remembered in QuestManager::snapPosition, from which QuestUI::Open restores it.
  list.onScrolled.add(&ui, [&ui](Vec2) { ui.OnScroll(); });
  // The first opening glides the list for four seconds. Without this, that tween would keep moving
  // the content against the player's finger.
  list.onDragStarted.add(&list, [&list] { tween::kill(*list.content); });
  ui.questsContainer = list.content;
  // Stored, not called: rows are made later, one for each listed task.
  ui.questInfoStat = buildRow;
  theme::icon(dialog.panel, "icons/clock", {-130, -368}, 60);
  ui.remainingTimeDailyQuest = leftLabel(dialog.panel, "Countdown", "", {355, -368}, {880, 56}, 38, Style::Heading);
}

// Returns the inner containers, while the slots around them start hidden. Filling a container is
// not enough to show it: its parent slot has to be activated too.
std::vector<Ref<Node>> buildTileContainers(Node& parent, Vec2 position, int count) {
  Node& row = theme::row(parent, "Tiles", position);
  std::vector<Ref<Node>> containers;
  for (int i = 0; i < count; ++i)
    containers.push_back(row.addChild("Slot", {}, {250, 270}).hide().addChild("Container"));
  return containers;
}

// The two methods are passed as member pointers, so the same widgets serve both tracks. Both rows
// are placed at the same spot, so the track's claimButtons reference is what tells them apart when
// one has to give way.
void buildClaimButtons(Node& parent, QuestUI& ui, QuestUI::Track& track, void (QuestUI::*claim)(),
                       void (QuestUI::*watch)()) {
  Node& row = theme::row(parent, "Claim Buttons", {0, -380}, 40);
  track.claimButtons = row;
  track.doubleRewardButton = theme::videoButton(row, "Double", "Quests/double", {}, {440, 120});
  track.doubleRewardButton->onClick.add(ui, watch);
  theme::button(row, "Claim", "common/claim", {}).onClick.add(ui, claim);
}

// The chest lands here first, and the gift and its buttons come with the blast.
void buildRewardPanel(Node& root, QuestUI& ui) {
  // The panel and its blast are hidden separately. Activating the panel alone gives a dark ground
  // that blocks presses, on which the chest can arrive before the rest appears.
  Node& panel = root.addFill("Reward Panel").hide();
  panel.add<Solid>(rgb(0x170d38, 0.94f));
  panel.add<Blocker>();
  ui.rewardPanel = panel;
  Node& blast = panel.addFill("Blast").hide();
  ui.giftsBlast = blast;
  theme::picture(blast, "Glow", "fx/glow", {0, 230}, {1000, 520}).color = rgb(0xffe37a, 0.6f);
  theme::confetti(blast);
  theme::ribbon(blast, "Quests/rewardTitle", {0, 450}, 760);
  // One set of tiles serves both tracks, so it has to be refilled for each chest.
  ui.rewardContainers = buildTileContainers(blast, {0, 240}, StarTiers::kCount);
  theme::sparkleBurst(blast, {0, 60}, 380);
  buildClaimButtons(blast, ui, ui.daily, &QuestUI::ClaimReward, &QuestUI::DoubleReward);
  buildClaimButtons(blast, ui, ui.weekly, &QuestUI::ClaimRewardWeekly, &QuestUI::DoubleRewardWeekly);
}

void buildDetailsPanel(Node& root, QuestUI& ui) {
  // Made without a close button, so OK is the way out and its logging is not bypassed.
  const theme::Dialog dialog = theme::dialog(root, "Details", "Quests/detailsTitle", {860, 740}, theme::Closable::No);
  ui.detailsPanel = dialog.root.hide();
  // A single tile, unlike the reward panel's row.
  ui.rewardContainersDetails = buildTileContainers(dialog.panel, {0, 115}, 1);
  theme::label(dialog.panel, "Hint", "Quests/detailsHint", {0, -95}, {720, 110}, 40, Style::Body);
  theme::button(dialog.panel, "OK", "common/ok", {0, -240}).onClick.add(&ui, [&ui] {
    ui.detailsPanel->setActive(false);
    ui.OnClickRewardOkayButton();
    QuestUI::PlayButtonSound();
  });
}

// The text keys double as arguments for the heading and message terms, so "wellDone" becomes
// "Quests/wellDone". Closing goes through the same ShowHide method that opens the notice, called
// with false, so that what it does on closing also happens.
void buildNotices(Node& root, QuestUI& ui) {
  const auto notice = [&](const std::string& title, const std::string& message, const char* picture,
                          void (QuestUI::*showHide)(bool)) -> Node& {
    const theme::Notice made = theme::notice(root, message, "Quests/" + title, "Quests/" + message, picture);
    // The member pointer is copied, since the helper's parameter ends with the call, while the
    // screen is held by reference.
    made.ok.onClick.add(&ui, [&ui, showHide] { (ui.*showHide)(false); });
    return made.root;
  };
  ui.weekly.completedPanel = notice("wellDone", "weeklyCompleted", "icons/trophy", &QuestUI::ShowHideWeeklyCompleted);
  ui.daily.completedPanel = notice("wellDone", "dailyCompleted", "icons/star", &QuestUI::ShowHidedailyCompleted);
  ui.noAdsPanel = notice("noVideoTitle", "noVideo", "icons/no_network", &QuestUI::ShowHideNoads);
  ui.feedbackThankYou = notice("thankYou", "feedbackThanks", "quests/feedback", &QuestUI::ShowHideFeedbackThankYou);
  ui.shareThankYou = notice("thankYou", "shareThanks", "quests/share", &QuestUI::ShowHideShareThankYou);
  ui.rateThankYou = notice("thankYou", "rateThanks", "icons/star", &QuestUI::ShowHideRateThankYou);
}

}  // namespace

// QuestUI comes before the panels because each builder writes into it. Its onCreate already uses
// questsContainer, so it relies on the main panel having been built by then.
void buildQuestsScene(Node& root) {
  root.add<Canvas>(theme::order::kQuests);
  auto& ui = root.add<QuestUI>();
  buildMainPanel(root, ui);
  buildDetailsPanel(root, ui);
  buildRewardPanel(root, ui);
  buildNotices(root, ui);
  ui.loadingObj = root.addFill("Loading").hide();
  theme::dimmer(*ui.loadingObj);
  theme::spinner(*ui.loadingObj, {});
}

void buildQuestManager(Node& root) {
  Node& node = root.addFill("Qeust Manager Canvas");  // as the soft restart spells it
  auto& quests = node.add<QuestManager>();
  quests.canvas = node.add<Canvas>(theme::order::kGift);
  // The canvas starts switched off, so the banner costs nothing on screen until a notification
  // enables it.
  quests.canvas->setEnabled(false);

  // Measured from the top edge to the banner's middle. At 170 a banner 170 high spans 85 to 255
  // above the edge, fully out of sight; at -225 it spans 140 to 310 below it.
  constexpr float kOut = kBannerSize.y, kIn = -225;
  Button& button = theme::bareButton(node, "Quest Banner", {0, kOut}, kBannerSize);
  button.onClick.add(quests, &QuestManager::OnClickNotification);
  Node& banner = button.node().anchor(anchor::kTop);
  Node& card = theme::picture(theme::faceOf(button), "Card", "ui/card_gold", {}, kBannerSize).node();
  quests.questIcon = theme::icon(card, "", {-370, 4}, 116);
  quests.completedTaskText = leftLabel(card, "Title", "", {10, 34}, {600, 56}, 42, Style::Heading);
  quests.completedTaskDesc = leftLabel(card, "Description", "", {10, -24}, {600, 54}, 36, Style::Body);
  // Kept because the sum differs when several tasks are paid together.
  quests.dailyStarCountText = starReward(card, {380, 6});
  quests.shiny = theme::sparkleBurst(card, {380, 6}, 160);
  // Otherwise the burst would go off whenever the canvas is enabled, so it has to be played
  // explicitly.
  quests.shiny->playOnEnable = false;

  quests.notificationObject = banner.add<Animator>();
  // Starts from outside even if an earlier banner was still in view. The way out below sets no
  // start, so it leaves from wherever the banner is.
  quests.notificationObject->define("QuestNotification", [&banner](Tween clip) {
    banner.position.y = kOut;
    clip.append(tween::moveY(banner, kIn, 0.45f).ease(Ease::OutBack));
  });
  quests.notificationObject->define("QuestNotificationOut", [&banner](Tween clip) {
    clip.append(tween::moveY(banner, kOut, 0.4f).ease(Ease::InBack));
  });
}

// The announcement has no buttons in sight: everything is decoration except the layer added last.
void buildQuestUnlockedScene(Node& root) {
  root.add<Canvas>(theme::order::kQuests);
  auto& unlocked = root.add<QuestUnlocked>();
  theme::dimmer(root, 0.85f);
  Node& content = root.addChild("Content");
  // Only the content pops in; the dimmer and the confetti hang on the root and stay out of it.
  theme::popWhenShown(content);
  theme::rays(content, {0, 70}, 760);
  theme::icon(content, "icons/quests", {0, 70}, 340);
  // The last tier of each track lends its chest picture, so a change in the tier tables shows here
  // too.
  theme::icon(content, rewardsDailyQuests.tiers.back().picture, {-330, 0}, 200).node().add<GiftTween>();
  theme::icon(content, rewardsWeeklyQuests.tiers.back().picture, {330, 0}, 200).node().add<GiftTween>();
  theme::twinkles(content, {0, 70}, {900, 420});
  theme::ribbon(content, "Quests/unlockedTitle", {0, 380}, 1000);
  theme::label(content, "Message", "Quests/unlockedMessage", {0, -230}, {940, 140}, 50, Style::Display);
  Text& hint = theme::label(content, "Hint", "Quests/tapToContinue", {0, -410}, {900, 64}, 42, Style::Light);
  hint.node().add<UITweenInOut>(1.06f, 0.7f);
  theme::confetti(root);
  // Fills the whole screen, so a tap anywhere calls Exit.
  root.addFill("Continue").add<Button>().onClick.add(unlocked, &QuestUnlocked::Exit);
}

}  // namespace tessara
