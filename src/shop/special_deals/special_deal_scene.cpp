/*
 * Lays out the deal screen and its demo, and hands SpecialDealsUI the nodes it works with. The
 * cards are not made along with the rest: the screen receives a function for them and calls it
 * once it knows the current deal. Buy buttons lead back to OnClickBuy, while the close button and
 * the OK of the purchase popup both lead to Exit.
 */
#include "shop/daily_deals/daily_rewards_ui.h"
#include "shop/shop_scenes.h"
#include "shop/shop_widgets.h"
#include "shop/special_deals/special_deals_ui.h"
#include "shop/store/products.h"

namespace tessara {
namespace {

using namespace theme;

Node& buildPart(Node& parts, SpecialDealsUI& screen, int deal, int part, bool bought) {
  const OfferCard card = buildOfferCard(parts, dealProduct(deal, part), {});
  // Even numbers are the half-price deals, the same rule by which standardDeals sets
  // is50PercentDeal.
  if (deal % 2 == 0) badge(card.root, {120, 190}, "-50%", {130, 66}).root.rotation = -12;
  if (bought) card.showAsBought();
  // The numbers are captured by value, because the click comes long after this call has returned.
  card.buy.onClick.add(&screen, [&screen, deal, part] { screen.OnClickBuy(deal, part); });
  return card.root;
}

void buildSpecialSection(Node& panel, SpecialDealsUI& screen) {
  Node& section = inset(panel, "Special deals", {-430, -30}, {850, 780});
  Node& parts = row(section, "Parts", {0, 56}, 26);
  // Both captures refer to objects of the scene, not to locals, so the function can still be used
  // after this one returns.
  screen.buildPart = [&parts, &screen](int deal, int part, bool bought) -> Node& {
    return buildPart(parts, screen, deal, part, bought);
  };
  label(section, "Ends", "deals/endsIn", {-160, -322}, {360, 56}, 38, Style::Body).align = Text::Align::Right;
  icon(section, "icons/clock", {70, -322}, 60);
  screen.dealsTimerText = label(section, "Timer", "", {230, -322}, {240, 60}, 46);
}

void buildPopups(Node& root, SpecialDealsUI& screen) {
  const ReceivedPopup received = buildReceivedPopup(root, "Deal bought");
  screen.confirmationPanel = received.root;
  // Picture and name stay empty until OnPurchaseEnded fills them from the product bought.
  screen.confirmationPicture = icon(received.panel, "", {0, 100}, 300);
  screen.confirmationText = label(received.panel, "Name", "", {0, -106}, {800, 76}, 56);
  received.ok.onClick.add(screen, &SpecialDealsUI::Exit);
  screen.storeWaitPopup = buildWaitOverlay(root);
  const Notice offline = buildNoConnectionNotice(root);
  screen.noInternetStoreObject = offline.root;
  offline.ok.onClick.add(screen, &SpecialDealsUI::OnClickOkayNoInternetObject);
}

}  // namespace

void buildSpecialDealScene(Node& root) {
  root.add<Canvas>(order::kDeal);
  SpecialDealsUI& screen = root.add<SpecialDealsUI>();
  const Dialog main = dialog(root, "Deals", "deals/title", {1820, 960});
  screen.canvasGroup = main.root;
  // OnClickBuy hides the close button through this reference while an order runs.
  screen.backButtonObject = main.close->node();
  main.close->onClick.add(screen, &SpecialDealsUI::Exit);
  screen.gemText = buildGemBalance(main.panel, {-720, 410});
  buildSpecialSection(main.panel, screen);
  buildDailyDeals(inset(main.panel, "Daily deals", {434, -30}, {840, 780}), root);
  buildPopups(root, screen);
}

void buildDealsDemoScene(Node& root) {
  background(root, "backgrounds/plum");
  Demo& demo = root.add<Demo>();
  // The text is empty only until Demo's first frame, which copies the chain's status into it.
  demo.timerText = label(root, "Timer", "", {0, 120}, {700, 120}, 90, Style::Display);
  button(root, "Deals", "deals/title", {0, -80}).onClick.add(demo, &Demo::ShowDeals);
}

}  // namespace tessara
