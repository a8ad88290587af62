#pragma once

namespace tessara {

// Tells the player, once each time saving starts to fail, that the device has no room for the saved game. The store
// keeps what is played in memory and tries again every frame, so the game goes on and saves once space returns.
void watchForFailedSaves();

}  // namespace tessara
