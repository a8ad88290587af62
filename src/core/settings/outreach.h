#pragma once

#include <string>
#include "engine/fwd.h"

namespace tessara {

// What the menu and the settings panels share when they send the player to another app.

// While set, no advert greets the player's return.
void forcePauseInterstitial(bool pause);

// Opens the share sheet with the game's invitation, and with a picture if its bytes are given.
void shareGame(std::string png = "");
void shareGameLink(const std::string& link, std::string png = "");
// Writes a picture to the file from which it is shared, and gives its bytes.
std::string writeSharePicture(const std::string& picture);
// For a panel's pause: a share that sent the app to the background counts once more.
void countShareOnLeaving(bool& shareOn);

// Opens the social page in its app, and runs `fallback` a second later unless that is cancelled. The owner cancels it
// when the game is paused, which shows that the app did open.
void openSocialApp(Component& owner, Action fallback);
void cancelSocialFallback(Component& owner);

}  // namespace tessara
