#pragma once

#include <string>
#include "engine/fwd.h"

namespace tessara {

// What the menu and the settings panels share when they send the player to another app.

// While set, no advert greets the player's return.
void forcePauseInterstitial(bool pause);

// Opens the share sheet with the game's invitation, and with a picture file if one is given.
void shareGame(const std::string& link, const std::string& pictureFile = "");
// Writes a picture where the share sheet can take it. Gives the file, or nothing when it could not be written.
std::string writeSharePicture(const std::string& picture);
// For a panel's pause: a share that sent the app to the background counts once more.
void countShareOnLeaving(bool& shareOn);

// Opens the social page in its app, and runs `fallback` a second later unless that is cancelled. The owner cancels it
// when the game is paused, which shows that the app did open.
void openSocialApp(Component& owner, Action fallback);
void cancelSocialFallback(Component& owner);

}  // namespace tessara
