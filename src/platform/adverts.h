#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/signal.h"

namespace tessara {

struct AdvertRevenue {
  std::int64_t micros = 0;
  std::string precision;
  std::string currencyCode;
};

// One loaded full-screen advert, good for one showing. The stand-in is a sheet with a short countdown, whose button is
// "Skip advert" and then "Close advert". Scripted as "advert": "fail" does not show, "cancel" is skipped at once.
class Advert : public std::enable_shared_from_this<Advert> {
 public:
  enum class Kind { Interstitial, Rewarded, AppOpen };

  explicit Advert(Kind kind) : kind_(kind) {}

  bool canShow() const { return !used_; }
  // Leads to onFailedToShow, or to the others in their order below, once the game has resumed. An advert that has not
  // come within the longest wait fails to show, and does not come after.
  void show();

  Signal<const std::optional<AdvertRevenue>&> onPaid;
  Signal<> onClicked;
  Signal<> onRewarded;
  Signal<> onClosed;
  Signal<> onFailedToShow;

  // Who served it.
  std::string responseId = "local", adapterClassName = "Placeholder", sourceName;

 private:
  Kind kind_;
  bool used_ = false;
};

namespace advert_service {
void initialise();
// Answers with null when there is no advert. Scripted as "advert-load".
void load(Advert::Kind kind, const std::string& unitId, Callback<std::shared_ptr<Advert>> loaded);
// Passes the player's consent on to a mediation partner. False when that failed.
bool tellPartnerOfConsent(const std::string& partner);
void showInspector();
}  // namespace advert_service

}  // namespace tessara
