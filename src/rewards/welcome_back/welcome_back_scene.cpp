/*
 * Builds the welcome-back screen and wires its buttons to ReturnUsersGift. The canvas starts
 * disabled and the dialog hidden; CreateRewards enables the one and CreateCo shows the other. The
 * gift lists must be filled before buildSlots runs, because it takes the number of cards from
 * day14Rewards.
 */
#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"
#include "rewards/welcome_back/return_users_gift.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using enum ERewardType;

void buildSlots(Node& panel, ReturnUsersGift& gift) {
  Node& row = theme::row(theme::inset(panel, "Well", {0, -104}, {1140, 290}), "Gifts", {});
  // Makes four cards for the longer list. The shorter one has three gifts, so its last card is
  // never shown.
  for (int i = 0; i < countOf(gift.day14Rewards); ++i) {
    Node& card = theme::card(row, "Card", {}, {240, 250}).hide();
    theme::popWhenShown(card);
    Node& slot = card.addChild("Slot", {0, -54});
    slot.setScale(1.45f);
    gift.rewardPos.emplace_back(slot);
  }
}

Animator& addOpening(Node& screen, Node& home) {
  auto& animator = screen.add<Animator>();
  animator.defaultState = "Open";
  animator.define("Open", [&screen, &home](Tween clip) {
    // The tweens name only their targets, so the starting values are set here, each time the clip
    // is defined to run.
    screen.alpha = 0;
    home.setScale(0);
    clip.append(tween::fade(screen, 1, 0.3f)).append(tween::scale(home, 1, 0.7f).ease(Ease::OutBack));
  });
  return animator;
}

}  // namespace

void buildReturnUsersGift(Node& root) {
  Node& top = root.addFill("ReturningRewardCanvas");
  top.add<Canvas>(theme::order::kGift).setEnabled(false);
  auto& gift = top.add<ReturnUsersGift>();
  gift.day7Rewards = {{Gems, 30}, {Bulb, 1}, {Shuffle, 2}};
  gift.day14Rewards = {{Gems, 60}, {Bulb, 2}, {Shuffle, 3}, {Glass, 2}};

  const theme::Dialog dialog =
      theme::dialog(top, "Welcome Back", "welcomeBack/title", {1280, 900}, theme::Closable::No);
  Node& panel = dialog.panel;
  Node& home = panel.addChild("Home", {-350, 205});
  theme::picture(home, "Door", "daily/home", {}, {400, 300});
  theme::twinkles(home, {}, {380, 260});
  theme::label(panel, "Message", "welcomeBack/message", {215, 200}, {680, 230}, 48, theme::Style::Body);
  buildSlots(panel, gift);
  theme::confetti(dialog.root);
  gift.mainAnime = addOpening(dialog.root.hide(), home);

  // Sits at x 220 to leave room for the double button at -220. AdSuccess hides that one and moves
  // this to 0.
  gift.claimButton = theme::button(panel, "Claim", "common/claim", {220, -335});
  gift.claimButton->onClick.add(gift, &ReturnUsersGift::ClaimReward);
  gift.doubleButton = theme::videoButton(panel, "Double", "Quests/double", {-220, -335});
  addPressBounce(*gift.doubleButton);
  gift.doubleButton->onClick.add(gift, &ReturnUsersGift::DoubleReward);

  Button& offline = theme::iconButton(panel, "Offline", "icons/no_network", {-490, -335}, theme::Tone::Cream, 100);
  offline.onClick.add(&gift, [&gift] { gift.ShowHideNoInternet(true); });
  // Starts hidden; ReturnUsersGift::onFrame shows it while there is no connection and doubling is
  // still on offer.
  gift.noInternetButton = offline.node().hide();
  const theme::Notice notice =
      theme::notice(dialog.root, "No internet", "menu/noInternetTitle", "Quests/noVideo", "icons/no_network");
  notice.ok.onClick.add(&gift, [&gift] { gift.ShowHideNoInternet(false); });
  gift.noInternetPopup = notice.root;
}

}  // namespace tessara
