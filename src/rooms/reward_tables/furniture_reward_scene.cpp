/*
 * Builds the furniture gift panel, hidden, and hands its parts to the FurnitureRewardUI that runs
 * it. The gift rests at the origin of its place, which is where the panel's flight ends. The lid's
 * animation is defined here but stays switched off until the panel opens the gift.
 */
#include "engine/prelude.h"
#include "rooms/reward_tables/furniture_reward_ui.h"
#include "theme/theme.h"

namespace tessara {
namespace {

void buildGift(Node& place, FurnitureRewardUI& panel) {
  Node& gift = place.addChild("Gift");
  panel.giftObjectRectElement = gift;
  Node& content = gift.addChild("Content").hide();
  panel.giftContainer = content;
  theme::rays(content, {0, 70}, 620);
  panel.rewardIconImage = theme::icon(content, "", {0, 110}, 210);
  panel.rewardCount = theme::label(content, "Count", "", {0, -36}, {360, 100}, 80, theme::Style::Display);

  theme::picture(gift, "Box", "hud/gift_box", {0, -40});
  // The panel puts the lid back to this same position before each flight, so the two have to
  // change together.
  Node& lid = theme::picture(gift, "Lid", "hud/gift_lid", {0, 46}).node();
  lid.pivot = {0.5, 0.2};
  panel.tGift = lid;
  Animator& opening = gift.add<Animator>();
  opening.setEnabled(false);
  // The lid is thrown up and to the left in 0.18 s, then drops and bounces for 0.4 s; each join
  // runs along with the append before it.
  opening.define("open", [&lid](Tween clip) {
    clip.append(tween::move(lid, {-190, 110}, 0.18f))
        .join(tween::rotate(lid, 40, 0.18f))
        .append(tween::move(lid, {-230, -70}, 0.4f).ease(Ease::OutBounce))
        .join(tween::rotate(lid, 52, 0.4f));
  });
  opening.defaultState = "open";
  panel.giftBoxAnimator = opening;
}

}  // namespace

FurnitureRewardUI& buildFurnitureRewardUI(Node& parent) {
  Node& root = parent.addFill("FurnitureReward").hide();
  root.add<Blocker>();
  auto& panel = root.add<FurnitureRewardUI>();
  // A node of its own, so that ClaimReward can hide it while the panel stays active until its
  // delayed close.
  Node& backdrop = root.addFill("Backdrop");
  panel.backdrop = backdrop;
  theme::dimmer(backdrop, 0.78f);
  theme::popWhenShown(*theme::ribbon(backdrop, "furnitureReward/title", {0, 410}, 860).node().parent());
  buildGift(root.addChild("Gift Place", {0, -110}), panel);
  panel.confettiBlast = theme::confetti(root).node().hide();

  Node& buttons = theme::row(root, "Buttons", {0, -390}, 48);
  panel.doubleRewardButton = theme::videoButton(buttons, "Double Bonus", "furnitureReward/double", {}, {420, 120});
  panel.doubleRewardButton->onClick.add(panel, &FurnitureRewardUI::DoubleReward);
  panel.claimButton = theme::button(buttons, "Claim Bonus", "claim", {}, theme::Tone::Green, {420, 120});
  panel.claimButton->onClick.add(panel, &FurnitureRewardUI::ClaimReward);
  return panel;
}

}  // namespace tessara
