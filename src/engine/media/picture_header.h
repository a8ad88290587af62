#pragma once

#include <optional>
#include <string_view>

namespace tessara {

// The largest side that the engine decodes; a picture beyond it cannot be drawn.
inline constexpr int kMostPictureSide = 4096;

struct PictureSize {
  int width = 0, height = 0;
};

// A PNG's or a JPEG's size as its header gives it, read without decoding. None for other bytes.
std::optional<PictureSize> pictureSizeOf(std::string_view bytes);
// A header that the decoder takes: PNG or JPEG, and no side empty or beyond kMostPictureSide.
bool hasDrawableHeader(std::string_view bytes);
// Names that are held to be pictures: ".png", ".jpg" and ".jpeg".
bool isPictureName(std::string_view name);

}  // namespace tessara
