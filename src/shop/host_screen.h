#pragma once

#include <string>

#include "core/state/enums.h"
#include "engine/fwd.h"

// The shop's panels open over a room or over the word screen. These do what differs between the two.
namespace tessara {

class UIOfferwall;
class UIParticleHandler;

bool overRoom();
// Takes the room's HUD, or the word screen's play panel, away; and gives it back.
void coverHostScreen();
void uncoverHostScreen();
// Empty when neither screen is there.
Ref<UIParticleHandler> hostFlyIns();
Ref<UIOfferwall> hostFreeGems();
void flyIn(ERewardType kind, int icons, float delay);

// A step of the analytics trail, and a tap.
void logImpression(const std::string& name, bool send = true);
void logTap(const std::string& name);

}  // namespace tessara
