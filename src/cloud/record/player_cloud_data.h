#pragma once

#include <optional>

#include "engine/base/json.h"

namespace tessara {

// The player's whole state as it travels to and from the cloud: one value for each key of recordTable().
class PlayerCloudData {
 public:
  // None for anything but a record, so that a damaged object is never taken for a player with nothing, and for one
  // that holds a number its stored key cannot: out of range, or a fraction where a whole number belongs.
  static std::optional<PlayerCloudData> FromJson(const Json& root);

  const Json& ToJson() const { return values; }

  // What the device-versus-cloud panel shows: what keeping the cloud would restore. Of two keys that hold one value,
  // that is the later one.
  int ServerPanelLevelCount() const { return intOf(values, "gc_37"); }
  int ServerPanelCoinCount() const { return intOf(values, "gc_27"); }
  int ServerPanelGemCount() const { return intOf(values, "gc_30"); }
  int ServerPanelStoryCount() const;

 private:
  friend PlayerCloudData GetPlayerCloudData();
  Json values;
};

// Captures the stored state.
PlayerCloudData GetPlayerCloudData();
// Replaces the stored state within this frame, and so in one commit.
void SetPlayerCloudData(const PlayerCloudData& record);

}  // namespace tessara
