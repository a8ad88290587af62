#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessara {

// Pixels in rows from the top, as premultiplied ARGB.
struct Bitmap {
  Bitmap() = default;
  // Clear.
  Bitmap(int width, int height);

  static std::optional<Bitmap> fromPng(const std::string& bytes);
  std::string toPng() const;
  Bitmap scaledTo(int newWidth, int newHeight) const;
  // To straight alpha, with each clear pixel given a neighbour's colour so that filtering draws no dark fringe.
  void unpremultiply();

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

}  // namespace tessara
