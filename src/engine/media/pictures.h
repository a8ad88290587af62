#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/media/bitmap.h"

namespace tessara {

class Resources;

// What is known of a picture without decoding it. Canvas units, y down.
struct PictureInfo {
  Vec2 size;
  Rect trim;  // the part that its pixels cover
  Vec2 sliceTopLeft;
  Vec2 sliceBottomRight;

  bool sliced() const { return sliceTopLeft != Vec2{} || sliceBottomRight != Vec2{}; }
};

// The pictures by name: baked ones, and captures of the screen.
class Pictures {
 public:
  explicit Pictures(const Resources& resources) : resources_(resources) {}

  std::optional<PictureInfo> info(const std::string& name);
  // Whether its pixels can be decoded, as far as their header tells: false also for a missing picture.
  bool drawable(const std::string& name);
  std::optional<Bitmap> decode(const std::string& name) const;
  // Changes when the pictures under a name may have changed.
  int generation() const;

  // Keeps a bitmap in place of the last one kept, and gives its name.
  std::string keepCapture(Bitmap bitmap);

 private:
  const Resources& resources_;
  std::map<std::string, std::optional<PictureInfo>> known_;
  std::map<std::string, bool> drawable_;
  int generation_ = 0;
  int captures_ = 0;
  std::string captureName_;
  Bitmap capture_;
};

Pictures& pictures();
// The facts of a picture from the text of its ".json" file; none when they are missing or cannot be drawn by.
std::optional<PictureInfo> readPictureInfo(const std::optional<std::string>& file);

}  // namespace tessara
