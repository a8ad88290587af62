/*
 * Builds the daily bonus as a hidden full-size element: the day tabs, a strip of milestones, the
 * stage where opened gifts are revealed and a reminder dialog. The builders store what they make
 * in one DailyRewardHandler and wire the buttons to its methods, so the handler is the state they
 * all share. The gift tables must be filled first, because the strip and the stage take their
 * layout from them.
 */
#include "core/effects/ui_tweens.h"
#include "core/menu/shared_notices.h"
#include "core/state/rewards.h"
#include "engine/prelude.h"
#include "rewards/daily_login/daily_reward_handler.h"
#include "rewards/daily_login/reward_details.h"
#include "rewards/quests/gift_status.h"
#include "rewards/tiles/gift_details.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using Handler = DailyRewardHandler;
using theme::Style;

constexpr float kBarWidth = 1160, kRevealScale = 3;

DailyBonusData gems(int amount) { return {{ERewardType::Gems, amount}, "icons/gems"}; }
DailyBonusData booster(ERewardType kind, int amount) { return {{kind, amount}, rewardIcon(kind)}; }

void fillGifts(Handler& daily) {
  using enum ERewardType;
  daily.dailyBonus = {gems(10), booster(Shuffle, 1), booster(Bulb, 1), gems(15), booster(Glass, 1), gems(20)};
  daily.dailyBonusReward1 = {gems(30), gems(40), gems(50)};
  daily.dailyBonusReward2 = {booster(Glass, 2), booster(Bulb, 2), booster(Shuffle, 2)};
  // Keep the days in ascending order: buildMilestoneStrip takes the last one, 29, as the length of
  // the whole bar.
  daily.allSpecialRewards = {{7, {gems(25), booster(Shuffle, 2)}},
                             {14, {gems(50), booster(Bulb, 2)}},
                             {21, {gems(75), booster(Shuffle, 2), booster(Glass, 2)}},
                             {29, {gems(120), booster(Bulb, 3), booster(Glass, 3)}}};
}

// `picture` has a twin that ends in "_open". On the stage the gift bursts open to `openSide`.
void buildGift(Node& parent, Handler::Gift& gift, const std::string& picture, float side, float openSide) {
  Node& root = parent.addChild("Gift");
  gift.giftTween = root.add<GiftTween>();
  // The tween and the animator both start disabled, so the gift lies still and closed until they
  // are enabled.
  gift.giftTween->setEnabled(false);
  Image& box = theme::icon(root, picture, {}, side);
  gift.animator = root.add<Animator>();
  gift.animator->setEnabled(false);
  gift.animator->defaultState = "Open";
  // The clip may run long after this call, so it holds its own copy of the picture name. The
  // growth is a ratio of sides: a day gift of 150 that opens to 360 grows 2.4 times, and a chest
  // of 116 about 3.1 times.
  gift.animator->define("Open", [&box, picture, growth = openSide / side](Tween clip) {
    box.picture = picture + "_open";
    // The join makes the box rise while it grows, not afterwards.
    clip.append(tween::scale(box.node(), growth, 0.4f).ease(Ease::OutBack)).join(tween::moveY(box.node(), -110, 0.4f));
  });
}

void buildDayTab(Node& panel, Handler& daily, int day) {
  // Indexed by day, so every day tab needs an entry here.
  static constexpr const char* kGifts[] = {"icons/gift", "daily/gift_blue", "daily/gift_plum", "daily/gift_plum",
                                           "icons/gift", "daily/gift_blue", "daily/gift_gold"};
  const bool last = day == Handler::kLastDay;
  const Vec2 size = last ? Vec2{400, 550} : Vec2{320, 266};
  // Days before the last fill rows of three, using whole-number division: day 4 is in column 1 of
  // row 1, at -210, -274. The last tab is centred between the two rows at -132, and its height of
  // 550 is two tabs of 266 plus the gap of 18.
  const Vec2 place = last ? Vec2{510, -132} : Vec2{-550.f + day % 3 * 340, 10.f - day / 3 * 284};
  Handler::DayTab& tab = daily.tabs[day];
  tab.button = theme::bareButton(panel, fmt::format("Day {}", day + 1), place, size);
  tab.button->onClick.add(daily, &Handler::OnGiftButtonClicked);
  Node& face = theme::faceOf(*tab.button);
  theme::picture(face, "Card", last ? "ui/card_gold" : "ui/card", {}, size);
  tab.greenTabImage = theme::picture(face, "Today", "daily/today", {}, size).node();

  Node& holder = face.addChild("Holder", {0, -26});
  tab.sparkImage = theme::rays(holder, {}, last ? 390 : 220);
  buildGift(holder, tab, kGifts[day], last ? 290 : 150, last ? 520 : 360);
  tab.giftDetails = addGiftTile(holder, {}, {0, 6}, 1.6f);
  tab.confirmImage = theme::icon(face, "icons/tick", {108, -74}, 72).node();

  // Measured from the tab's own edges, so the number disc keeps the same distance from the corner
  // in both sizes: its centre is at 112, 89 on a small tab and at 152, 231 on the last.
  const float top = size.y / 2 - 44;
  Node& disc = theme::picture(face, "Disc", "ui/circle", {size.x / 2 - 48, top}, {60, 60}).node();
  disc.require<Image>().color = theme::kPlum;
  tab.titleTextElement = theme::label(disc, "Number", "", {0, 1}, {50, 52}, 38, Style::Light);
  // The width follows the tab, so the right-aligned word ends 10 before the disc in either size:
  // at 72 against 82 on a small tab, and at 112 against 122 on the last.
  tab.dayTextElement = theme::label(face, "Word", "day", {-30, top}, {size.x - 116, 56}, 38);
  tab.dayTextElement->align = Text::Align::Right;
}

RewardDetails& buildDetails(Node& strip, float x) {
  // The hanger keeps the place while the bubble inside it is scaled.
  Node& hanger = strip.addChild("Details Place", {x, -214});  // its tail ends under the milestone, not over it
  Node& popup = theme::picture(hanger, "Details", "ui/bubble", {}, {330, 250}).node().hide();
  theme::picture(popup, "Tail", "ui/bubble_tail_up", {0, 6}).node().anchor(anchor::kTop);
  // Starts at scale 0 so that ShowDetails has something to grow from. That clip only scales; the
  // node has to be made visible separately.
  popup.setScale(0);
  auto& details = popup.add<RewardDetails>();
  details.claimInDaysText = theme::label(popup, "Days", "", {0, -66}, {290, 46}, 30, Style::Body);
  details.myAnimator = popup.add<Animator>();
  details.myAnimator->define("ShowDetails",
                             [&popup](Tween clip) { clip.append(tween::scale(popup, 1, 0.25f).ease(Ease::OutBack)); });
  details.myAnimator->define("HideDetails", [&popup](Tween clip) {
    // Hidden at the end of the clip, since hiding it sooner would cut off the shrinking.
    clip.append(tween::scale(popup, 0, 0.25f).ease(Ease::InQuad)).call([&popup] { popup.hide(); });
  });
  return details;
}

void buildMilestoneStrip(Node& root, Handler& daily) {
  Node& strip = theme::inset(root, "Milestones", {0, 232}, {1420, 190});
  daily.specialGiftPanel = strip;
  theme::popWhenShown(strip);
  // Needs at least one milestone, as back() on an empty list is undefined.
  const int cycle = daily.allSpecialRewards.back().atDay;
  daily.progressSlider = theme::progressBar(strip, "Progress", {10, -48}, {kBarWidth, 40}, "ui/bar_green").slider;
  daily.progressSlider->maxValue = cycle;
  theme::icon(strip, "icons/calendar", {-630, 0}, 120);

  for (int i = 0; i < countOf(daily.allSpecialRewards); ++i) {
    const int atDay = daily.allSpecialRewards[i].atDay;
    // The bar is centred on 10 and 1160 / 29 gives 40 for each day, so the milestones are at -290,
    // -10, 270 and 590. Without the cast, whole-number division would put all but the last at the
    // left end.
    const float x = 10 + kBarWidth * (static_cast<float>(atDay) / cycle - 0.5f);
    Handler::Milestone& milestone = daily.milestones.emplace_back();
    milestone.button = theme::bareButton(strip, fmt::format("Milestone {}", i + 1), {x, 30}, {140, 130});
    // The tap keeps the index and not the milestone reference, which a later emplace_back could
    // leave dangling.
    milestone.button->onClick.add(&daily, [&daily, i] { daily.ShowSpecialRewardDetails(i); });
    Node& face = theme::faceOf(*milestone.button);
    milestone.sparkImage = theme::rays(face, {}, 220).hide();
    milestone.giftOpened = theme::icon(face, "icons/chest_open", {}, 116).node().hide();
    buildGift(face, milestone, "icons/chest", 116, 360);
    theme::badge(strip, {x, -50}, std::to_string(atDay), {76, 56});
    milestone.rewardDetails = buildDetails(strip, x);
    milestone.button->node().add<GiftButton>().rewardInfo = milestone.rewardDetails->node();
  }
}

// A hidden place in a row of revealed gifts. A tile goes in the slot that is returned.
Node& buildRevealSlot(Node& row, float y) {
  // hide() applies to the place, while the slot inside it is what is returned. To reveal a gift,
  // show the slot's parent.
  Node& slot = row.addChild("Place", {}, {300, 300}).hide().addChild("Slot", {0, y});
  slot.setScale(kRevealScale);
  return slot;
}

// The handler's method is passed in, so one builder serves both the daily and the milestone claim.
// The button starts hidden.
Node& buildClaimButton(Node& row, Handler& daily, void (Handler::*claim)()) {
  Button& button = theme::button(row, "Claim", "common/claim", {});
  button.onClick.add(daily, claim);
  return button.node().hide();
}

Node& buildDoubleButton(Node& row, Handler& daily, void (Handler::*watch)()) {
  Button& button = theme::videoButton(row, "Double", "Quests/double", {});
  onTap(button, daily, watch);
  return button.node().hide();
}

void buildStage(Node& root, Handler& daily) {
  daily.confettiBlast = root.addFill("Blast");
  theme::rays(*daily.confettiBlast, {0, 60}, 680);
  theme::confetti(*daily.confettiBlast);
  daily.giftAnotherParent = root.addChild("Stage");

  daily.giftContainer = theme::row(root, "Revealed", {});
  // The two daily tiles are made once, here, and their references stored for the handler. The
  // milestone row below gets empty slots instead.
  for (Ref<GiftDetails>* tile : {&daily.giftContaienrGift1, &daily.giftContaienrGift2})
    *tile = addGiftTile(daily.giftContainer->addChild("Place", {}, {300, 300}), {}, {0, 30}, kRevealScale);
  daily.containerPanelSpecial = theme::row(root, "Milestone Gifts", {0, 230}).hide();
  theme::popWhenShown(*daily.containerPanelSpecial);
  // The slots are shared by all milestones, so the list only grows to the largest set of rewards:
  // day 7 adds two, day 14 none, day 21 a third and day 29 none.
  for (const SpecialRewards& milestone : daily.allSpecialRewards)
    while (daily.giftContainerSpecial.size() < milestone.dayRewards.size())
      daily.giftContainerSpecial.emplace_back(buildRevealSlot(*daily.containerPanelSpecial, -30 * kRevealScale));

  // The daily and the milestone buttons share this row, all hidden at first.
  Node& buttons = theme::row(root, "Buttons", {0, -400}, 60);
  daily.giftDobleClaimButton = buildDoubleButton(buttons, daily, &Handler::OnClickDoubleReward);
  daily.giftClaimButton = buildClaimButton(buttons, daily, &Handler::OnClickClaimButton);
  daily.giftDobleClaimButtonSpecial = buildDoubleButton(buttons, daily, &Handler::OnClickDoubleSpecialReward);
  daily.giftClaimButtonSpecial = buildClaimButton(buttons, daily, &Handler::OnClickClaimSpecialButton);
}

void buildReminder(Node& root, Handler& daily) {
  // Built without a way to close it, so No and Yes are the answers offered here.
  const theme::Dialog dialog =
      theme::dialog(root, "Reminder", "settings/notifications", {1000, 700}, theme::Closable::No);
  daily.notificationReminder = dialog.root.hide();
  theme::rays(dialog.panel, {0, 135}, 300);
  theme::icon(dialog.panel, "icons/calendar", {0, 135}, 190);
  theme::label(dialog.panel, "Message", "dailyLogin/remind", {0, -60}, {840, 160}, 42, Style::Body);
  onTap(theme::button(dialog.panel, "No", "common/no", {-210, -225}, theme::Tone::Plum), daily,
        &Handler::DeclinePermission);
  onTap(theme::button(dialog.panel, "Yes", "common/yes", {210, -225}), daily, &Handler::AcceptNotification);
}

}  // namespace

Node& buildDailyBonusElement(Node& parent) {
  Node& root = parent.addFill("Daily Bonus").hide();
  root.add<Canvas>(theme::order::kGift);
  auto& daily = root.add<Handler>();
  // Must come before the strip and the stage, which both read allSpecialRewards while they are
  // built.
  fillGifts(daily);

  daily.background = theme::dimmer(root, 0.78f);
  daily.containerPanel = theme::picture(root, "Panel", "ui/panel", {0, -30}, {1560, 940}).node();
  theme::popWhenShown(*daily.containerPanel);
  for (int day = 0; day < Handler::kDays; ++day) buildDayTab(*daily.containerPanel, daily, day);
  daily.title = theme::ribbon(root, "dailyLogin/title", {0, 422}, 900).node().parent();
  theme::popWhenShown(*daily.title);
  buildMilestoneStrip(root, daily);
  buildStage(root, daily);
  buildReminder(root, daily);
  return root;
}

}  // namespace tessara
