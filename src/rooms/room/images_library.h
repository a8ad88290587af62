#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

// The open room's furniture pictures and thumbnails, by name.
class ImagesLibrary : public Component {
 public:
  struct Sprite {
    std::string name, picture;
  };
  static inline Ref<ImagesLibrary> instance;

  std::vector<Sprite> allFurnitures, allThumbnails;

  // Empty for a name that the library lacks. Without a library the name leads straight to the resources.
  static std::string GetSpriteByName(const std::string& name);
  static std::string GetThumbnailByName(const std::string& name);

 private:
  void onCreate() override { instance = this; }
};

}  // namespace tessara
