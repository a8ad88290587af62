/*
 * Carries a request out of the game: a share or a link is recorded through outside() and then ends
 * in a Sheet, in the browser or in nothing, while a gallery save only writes a file. Both kinds of
 * picture go through saveNumbered, which picks a free file name.
 */
#include "platform/sharing.h"

#include <SDL2/SDL_misc.h>

#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/ui/text.h"
#include "platform/outside.h"
#include "platform/sheet.h"

namespace tessara {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> saveNumbered(const fs::path& folder, const std::string& pattern, const std::string& bytes) {
  const auto fileOf = [&](int number) { return folder / replaceAll(pattern, "{0}", std::to_string(number)); };
  // With picture1.png and picture2.png on disk the count stops at 3. A pattern without "{0}" gives
  // the same name for every number, so the loop is skipped; it would never end once that file
  // existed.
  int number = 1;
  while (contains(pattern, "{0}") && fileExists(fileOf(number))) ++number;
  return writeFile(fileOf(number), bytes) ? std::optional(fileOf(number)) : std::nullopt;
}

}  // namespace

void openShareSheet(const Share& share) {
  outside().record(
      "social", {{"call", "share"}, {"chooser", share.chooserTitle}, {"subject", share.subject}, {"text", share.text}});
  const auto saved =
      share.png.empty() ? std::nullopt : saveNumbered(outside().servicesFolder / "shared", "picture{0}.png", share.png);
  Sheet& sheet =
      Sheet::show({"icons/phone", "platform/shareTitle", saved ? "platform/sharePicture" : "platform/shareText",
                   saved ? share.text + "\n" + saved->string() : share.text});
  sheet.detail().fontSize = 30;
  sheet.addDismissal("Close share", "common/close");
}

bool saveToGallery(const std::string& png, const std::string& album, const std::string& namePattern) {
  // Both names become part of a path, so they are checked before anything is written.
  return isSafeName(album) && isSafeName(namePattern) &&
         saveNumbered(outside().servicesFolder / "gallery" / album, namePattern, png);
}

void openLink(const std::string& address) {
  outside().record("links", {{"address", address}});
  const bool onTheWeb = address.starts_with("https://") || address.starts_with("http://");
  // Links into other apps stop here, recorded but with no pause and no sheet.
  if (!address.empty() && !onTheWeb && !address.starts_with("store://")) return;
  // A simulated run counts as opened without calling SDL. If SDL fails, control falls through to
  // the sheet, which does its own pausing.
  if (onTheWeb && (outside().simulated || SDL_OpenURL(address.c_str()) == 0)) {
    engine().suspend();
    return engine().resume();
  }
  Sheet::show({"icons/phone", "platform/linkTitle", onTheWeb ? "platform/linkFailed" : "platform/linkMessage", address})
      .addDismissal("Close link", "common/close");
}

}  // namespace tessara
