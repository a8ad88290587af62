/*
 * Builds the free gems wall: the main panel with its watch button, the popup for received gems,
 * the notice for a missing video and the gem balance. The parts are stored in the UIOfferwall,
 * which later switches between them. The whole wall starts hidden and appears through
 * OnEnterAnimation.
 */
#include "core/effects/ui_tweens.h"
#include "shop/free_gems/ui_offerwall.h"
#include "shop/shop_widgets.h"

namespace tessara {
namespace {

using namespace theme;

void buildMainPanel(UIOfferwall& wall) {
  const Dialog main = dialog(wall.node(), "Free gems", "freeGems/title", {1060, 820});
  wall.mainPanel = main.root;
  main.close->onClick.add(wall, &UIOfferwall::OnClickCloseButton);
  label(main.panel, "About", "freeGems/about", {0, 250}, {900, 100}, 42, Style::Body);

  Node& offer = inset(main.panel, "Offer", {0, 10}, {860, 350});
  rays(offer, {-220, 0}, 360, kGold);
  icon(offer, "shop/gems3", {-220, 0}, 270);
  // The gem amount and the timer share one place. ShowWatchButton shows exactly one of them,
  // depending on whether a video may be watched.
  wall.gemAmount = offer.addChild("Amount", {180, 60});
  icon(*wall.gemAmount, "icons/gem", {-100, 0}, 90);
  wall.gemAmountText = label(*wall.gemAmount, "Gems", "", {50, 0}, {200, 100}, 80);
  wall.timerObject = offer.addChild("Timer", {180, 60});
  icon(*wall.timerObject, "icons/clock", {-150, 0}, 80);
  wall.timerText = label(*wall.timerObject, "Time", "", {50, 0}, {290, 90}, 62);
  label(offer, "Left", "freeGems/left", {180, -46}, {420, 52}, 34, Style::Body);
  wall.counterText = label(offer, "Counter", "", {180, -106}, {300, 60}, 48, Style::Body);

  wall.watchButton = videoButton(main.panel, "Watch", "freeGems/watch", {0, -270}, {480, 124});
  // Kept apart from the button so that UpdateMainPanel can stop the pulsing while the button
  // rests.
  wall.watchButtonTween = wall.watchButton->node().add<UITweenInOut>(1.04f, 0.5f);
  wall.watchButton->onClick.add(wall, &UIOfferwall::OnClickWatchAdButton);
}

}  // namespace

// OnEnterAnimation and the click handlers use the references unchecked, so each must be assigned
// here before the wall is first opened.
UIOfferwall& buildOfferwall(Node& parent) {
  Node& root = parent.addFill("Offerwall").hide();
  root.add<Canvas>(order::kFreeGems);
  UIOfferwall& wall = root.add<UIOfferwall>();
  buildMainPanel(wall);

  // A sibling of the main panel and not its child, since the main panel is hidden while this one
  // shows.
  const ReceivedPopup received = buildReceivedPopup(root, "Gems received");
  wall.gemReceivedPanel = received.root;
  icon(received.panel, "shop/gems3", {0, 130}, 260);
  wall.receivedAmountText = label(received.panel, "Amount", "", {0, -40}, {600, 90}, 76);
  wall.receivedDescription = label(received.panel, "About", "", {0, -122}, {840, 60}, 38, Style::Body);
  received.ok.onClick.add(wall, &UIOfferwall::OnClickOkayGemReceivedPanel);

  const Notice noVideo = notice(root, "No video", "shop/noVideoTitle", "shop/noVideo", "icons/no_ads");
  wall.noAdsPanel = noVideo.root;
  // The back key answers the notice as its button does, which leads back to the main panel.
  pressOnBackKey(noVideo.ok);
  noVideo.ok.onClick.add(wall, &UIOfferwall::OnClickOkayNoAdsPanel);

  // Placed on the root, so the balance stays in view when the main panel gives way to another. The
  // wall hides it separately after an offer payout.
  wall.balanceContainer = root.addChild("Balance").anchor(anchor::kTopRight);
  wall.balanceText = buildGemBalance(*wall.balanceContainer, {-180, -72});
  return wall;
}

}  // namespace tessara
