#pragma once

namespace tessara {

// Tells the player, once each time saving starts to fail, that the device has no room for the saved game, or that the
// saved game cannot be written. The store keeps what is played in memory and tries again every frame, so the game goes
// on and saves once it can.
void watchForFailedSaves();

}  // namespace tessara
