/*
 * Sets up the shop's managers under one root, each on a node of its own, and builds the
 * advertising hub together with its two notices. The hub and its ad manager refer to each other,
 * so both are created before they are linked.
 */
#include "core/effects/ui_tweens.h"
#include "core/hub/dont_destroy.h"
#include "shop/ads/google_ad_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/daily_deals/daily_rewards_manager.h"
#include "shop/piggy/piggy_bank_manager.h"
#include "shop/shop_scenes.h"
#include "shop/shop_widgets.h"
#include "shop/special_deals/special_deals.h"

namespace tessara {
namespace {

Node& closedByOk(const theme::Notice& notice) {
  addPressBounce(notice.ok);
  // The handler binds the notice's root node and not the Notice, which is only a temporary in one
  // of the calls below. The tap is logged only while DontDestroy exists, but the notice closes
  // either way.
  notice.ok.onClick.add(&notice.root, [&root = notice.root] {
    if (DontDestroy::instance) DontDestroy::instance->FirebaseOnClickOkayNoNetworkNoAds();
    root.hide();
  });
  return notice.root;
}

void buildAdHub(Node& node) {
  node.add<Canvas>(theme::order::kNotice);
  MobileAdHandler& hub = node.add<MobileAdHandler>();
  hub.googleAdManager = node.add<GoogleAdManager>();
  hub.googleAdManager->mobileAdHandler = hub;
  hub.nointernetObject = closedByOk(buildNoConnectionNotice(node));
  const theme::Notice noVideo = theme::notice(node, "No video", "shop/noVideoTitle", "shop/noVideo", "icons/no_ads");
  theme::pressOnBackKey(noVideo.ok);
  hub.noadObject = closedByOk(noVideo);
}

}  // namespace

void buildShopRoots(Node& root) {
  root.addChild("PiggyBankManager").add<PiggyBankManager>();
  buildAdHub(root.addFill("MobileAdHandler"));
  root.addChild("SpecialDealManager").add<SpecialDeals>().allDeals = standardDeals();
  root.addChild("DailyDealsManager").add<DailyRewardsManager>();
}

}  // namespace tessara
