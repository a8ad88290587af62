/*
 * Builds the daily deals' part of the scene: three offer cards, the countdown to the next deals
 * and the popup that lists what was received. Everything the code must reach later is handed to
 * one DailyRewardsUI, which then shows, hides and fills it. The cards read the stored offer once,
 * while they are built, so new offers appear only when the scene is opened anew.
 */
#include "core/effects/ui_tweens.h"
#include "core/state/rewards.h"
#include "platform/settings.h"
#include "shop/daily_deals/daily_rewards_manager.h"
#include "shop/daily_deals/daily_rewards_ui.h"
#include "shop/shop_widgets.h"

namespace tessara {
namespace {

using namespace theme;

void showOffer(Node& card, int slot, const DailyOffer& offer) {
  // A surprise shows just a picture and a name, because its gains are not drawn yet. The loop
  // below then has nothing to add.
  if (offer.gains.empty()) {
    icon(card, slot == 3 ? "icons/chest" : "icons/gift", {-290, 4}, 130);
    label(card, "Name", slot == 3 ? "deals/chest" : "deals/surprise", {-60, 4}, {300, 110}, 38);
  }
  float x = -300;
  for (const DailyGain& gain : offer.gains) {
    icon(card, rewardIcon(gain.kind), {x, 10}, 112);
    label(card, "Amount", literal(fmt::format("x{}", gain.amount)), {x + 44, -40}, {100, 56}, 44, Style::Display);
    // Up to three gains stand side by side, at -300, -154 and -8.
    x += 146;
  }
}

DailyRewardsUI::Slot buildSlot(Node& section, DailyRewardsUI& ui, int slot) {
  constexpr Vec2 kPlace{236, 2}, kSize{270, 104};
  const DailyOffer& offer = dailyOffer(slot, DailyRewardsManager::CurrentRewardIndex(slot));
  // The cards run downwards from slot 1: their heights are 199, 13 and -173.
  Node& sheet = card(section, "Slot", {0, 385 - slot * 186}, {790, 172});
  showOffer(sheet, slot, offer);
  Button& claim = slot == 1   ? priceButton(sheet, "Daily buy", "icons/gem", offer.price, kPlace, kSize)
                  : slot == 2 ? button(sheet, "Daily free", "common/free", kPlace, Tone::Green, kSize)
                              : videoButton(sheet, "Daily video", "common/free", kPlace, kSize);
  addPressBounce(claim);
  // The array is in slot order, so slot 3 takes the third handler, the one that asks for a video
  // first.
  claim.onClick.add(ui, std::array{&DailyRewardsUI::ClaimReward1, &DailyRewardsUI::ClaimReward2,
                                   &DailyRewardsUI::ClaimReward3}[slot - 1]);
  // The tick waits hidden in the button's place. UpdateRewardButtons swaps the two once the slot
  // is taken.
  return {claim, icon(sheet, "icons/tick", kPlace, 100).node().hide()};
}

void buildPopup(Node& root, DailyRewardsUI& ui) {
  const ReceivedPopup received = buildReceivedPopup(root, "Daily deal received");
  ui.receivedPopup = received.root;
  addPressBounce(received.ok);
  received.ok.onClick.add(ui, &DailyRewardsUI::ReceivedPopUpClose);
  // The row is captured by reference and must live as long as listGains can be called. Old tiles
  // are destroyed first, or a second claim would also list the gains of the first.
  ui.listGains = [&tiles = row(received.panel, "Gains", {0, 60})](const std::vector<DailyGain>& gains) {
    tiles.destroyChildren();
    for (const DailyGain& gain : gains)
      rewardTile(tiles, "Gain", rewardIcon(gain.kind), "", {}, 260).amount.setTerm(gain.term());
  };
}

}  // namespace

void buildDailyDeals(Node& section, Node& root) {
  // The component uses its references unchecked from its first frame on, so all of them must be
  // filled before this function returns.
  DailyRewardsUI& ui = section.add<DailyRewardsUI>();
  label(section, "Title", "deals/daily", {0, 334}, {640, 70}, 52);
  for (const int slot : {1, 2, 3}) ui.slots[slot - 1] = buildSlot(section, ui, slot);
  ui.timer = section.addChild("Timer", {0, -304});
  label(*ui.timer, "Renews", "deals/newIn", {-160, 0}, {360, 56}, 38, Style::Body).align = Text::Align::Right;
  icon(*ui.timer, "icons/clock", {70, 0}, 60);
  ui.timeReaimingForNextRewardText = label(*ui.timer, "Left", "", {230, 0}, {240, 60}, 46);
  ui.currentWorldTimeText = label(*ui.timer, "World time", "", {0, -54}, {500, 34}, 24, Style::Body);
  ui.currentWorldTimeText->color.a = 0.6f;
  ui.noInternet = label(section, "Offline", "shop/offlineTitle", {0, -322}, {760, 60}, 40, Style::Body).node();
  // In a test build this button frees and redraws all three slots without waiting for the period
  // to end.
  if (settings().testBuild())
    iconButton(section, "Refresh deals", "nav/refresh", {366, 334}, Tone::Blue, 76)
        .onClick.add(ui, &DailyRewardsUI::RefreshDeals);
  buildPopup(root, ui);
}

}  // namespace tessara
