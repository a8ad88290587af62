// What the daily login and the welcome-back gift both do to the room under them. All are safe without a room.
#pragma once

#include "core/state/enums.h"

namespace tessara {

// The icons that fly for a gem gift, whatever its amount.
inline constexpr int kGemIcons = 5;

void flyInGift(ERewardType kind, int icons, float delay);
bool roomHudShowing();
void showRoomHud(bool show);
// Puts the unlock buttons and the HUD away; restoreRoom brings them back.
void clearRoom();
void restoreRoom();
void processDeals();
// Spends the piggy bank's one chance to open by itself, which a deal takes from it. True when it opened.
bool offerPiggyBankOnce();

}  // namespace tessara
