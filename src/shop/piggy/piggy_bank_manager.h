#pragma once

#include <string>

#include "core/state/stored.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/fwd.h"

namespace tessara {

// Whether the piggy bank is on offer, and how its tier looks. The gems and the tier are in GameConstants.
class PiggyBankManager : public Component {
 public:
  static inline Ref<PiggyBankManager> Instance;
  // The remote switch-off, which leaves an active bank 48 hours.
  static constexpr StoredFlag TreasureDeactive{"TreasureDeactive"};
  static constexpr StoredFlag TreasureEndTimeActive{"TreasureEndTimeActive"};
  // Since the last purchase, the panel has shown the bank at or above its minimum.
  static constexpr StoredFlag ShowPiggyPanelOnceThreshold{"ShowPiggyPanelOnceThreshold"};

  bool PiggyShake = true;          // the piggy button has shaken in this word level
  bool ShowPiggyPanelOnce = true;  // the bank may still offer its panel by itself
  bool TreasureReviewModeActive = false;
  float InterstitialAdInterval = 179;  // for the advertising hub; it comes with the bank's remote settings

  // In review mode, asking also fills the bank.
  bool PiggyBankActive();
  bool CanShowPiggyPanelOnce() const;
  // "Inactive", "NotFull" or "Full".
  std::string PiggyBankStatus();
  DateTime TreasureEndTime() const;
  // Takes its settings from the remote configuration's root object.
  void ApplyRemoteData(const Json& root);

  std::string GetPiggySprite() const;
  std::string GetPiggyFullNewSprite() const { return GetPiggySprite() + "_full"; }
  std::string GetPiggyIconEmptySprite() const { return GetPiggySprite(); }
  std::string GetPiggyIconSprite() const { return GetPiggyFullNewSprite(); }

 private:
  void onCreate() override;
};

}  // namespace tessara
