#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/fwd.h"

namespace tessara {

// The piggy bank's rules and stored state.
class PiggyBankManager : public Component {
 public:
  static inline Ref<PiggyBankManager> Instance;

  bool PiggyShake = false;  // the piggy button has shaken in this word level
  bool ShowPiggyPanelOnce = false;

  bool PiggyBankActive();
  bool ShowPiggyPanelOnceThreshold() const;
  std::string GetPiggyIconEmptySprite() const;
  std::string GetPiggyIconSprite() const;
  // "Inactive", "NotFull" or "Full".
  std::string PiggyBankStatus();
  // Takes its settings from the remote configuration's root object; see RemoteConfigHandler::ReadInt and ReadBool.
  void ApplyRemoteData(const Json& root);
  DateTime TreasureEndTime() const;
};

}  // namespace tessara
