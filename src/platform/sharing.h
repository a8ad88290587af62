#pragma once

#include <string>

// The ways out of the game: the share sheet, the gallery and links.
namespace tessara {

struct Share {
  std::string subject, text, chooserTitle;
  std::string png;  // the picture's bytes, if there is one
};

// The stand-in shows the text on a sheet ("Close share"), and saves the picture in the folder that it names.
void openShareSheet(const Share& share);

// Into "gallery/ALBUM" in the services folder. A number takes the place of "{0}" to make the name a new one.
bool saveToGallery(const std::string& png, const std::string& album, const std::string& namePattern);

// A web address opens in the system's browser, and an empty or "store://" one shows a sheet ("Close link"); either way
// the game is paused and resumed. A link into another app does nothing, as on a phone without that app.
void openLink(const std::string& address);

}  // namespace tessara
