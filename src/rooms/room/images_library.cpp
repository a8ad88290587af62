/*
 * Exact-name searches through the open room's two picture lists, entry by entry; the first match
 * wins, so a later entry with the same name is never reached.
 */
#include "rooms/room/images_library.h"

namespace tessara {
namespace {

std::string pictureNamed(const std::vector<ImagesLibrary::Sprite>& sprites, const std::string& name) {
  for (const auto& sprite : sprites)
    if (sprite.name == name) return sprite.picture;
  return "";
}

}  // namespace

std::string ImagesLibrary::GetSpriteByName(const std::string& name) {
  return instance ? pictureNamed(instance->allFurnitures, name) : name;
}

std::string ImagesLibrary::GetThumbnailByName(const std::string& name) {
  return instance ? pictureNamed(instance->allThumbnails, name) : "thumbnails/" + name;
}

}  // namespace tessara
