#pragma once

namespace tessara {

enum class AdPlacement { Menu, Level, Rewarded };

// One advertising network, as the hub sees it. As it stands it is an inactive adapter: a network that may be named in
// the remote orders and is tried in its turn, but never has anything to show.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void OnInitialise(int /*launchCounter*/, bool /*interstitialActive*/, bool /*rewardedActive*/) {}
  virtual bool CanShow(AdPlacement) const { return false; }
  virtual bool IsLoading(AdPlacement) const { return false; }
  virtual void Request(AdPlacement) {}
  virtual void Show(AdPlacement) {}
  virtual bool CanShowOfferwall() const { return false; }
  virtual void ShowOfferwall() {}
};

}  // namespace tessara
