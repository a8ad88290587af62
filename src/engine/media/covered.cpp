/*
 * Finds which parts of pictures are solid, and which items are hidden behind such parts.
 * opaqueCore measures one bitmap in its own pixels. coveredItems works on a list of items from
 * back to front, where boxes and cores share one index per item.
 */
#include "engine/media/covered.h"

#include <algorithm>
#include <cmath>

#include "engine/media/renderer.h"

namespace tessara {
namespace {

bool opaque(const Bitmap& bitmap, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x] >> 24 != 255) return false;
  return true;
}

}  // namespace

Rect opaqueCore(const Bitmap& bitmap, Rect inner, bool whole) {
  // Rounded inward, so a partly covered pixel is left out: 2.3 to 7.8 becomes 3 to 7.
  int left = std::max(0, static_cast<int>(std::ceil(inner.min.x)));
  int top = std::max(0, static_cast<int>(std::ceil(inner.min.y)));
  int right = std::min(bitmap.width, static_cast<int>(std::floor(inner.max.x)));
  int bottom = std::min(bitmap.height, static_cast<int>(std::floor(inner.max.y)));
  if (right <= left || bottom <= top) return {};
  if (whole)
    left = top = 0, right = bitmap.width, bottom = bitmap.height;
  else if (!opaque(bitmap, left, top, right, bottom))
    return {};
  // Each round tests only the strips just outside, since the inside is known to be opaque, and a
  // round without growth ends the search.
  for (bool grown = true; grown;) {
    grown = false;
    if (left > 0 && opaque(bitmap, left - 1, top, left, bottom)) --left, grown = true;
    if (right < bitmap.width && opaque(bitmap, right, top, right + 1, bottom)) ++right, grown = true;
    if (top > 0 && opaque(bitmap, left, top - 1, right, top)) --top, grown = true;
    if (bottom < bitmap.height && opaque(bitmap, left, bottom, right, bottom + 1)) ++bottom, grown = true;
  }
  // An opaque 0 to 10 gives 1 to 9; two pixels or fewer across leave nothing.
  const Rect core{{left + 1.f, top + 1.f}, {right - 1.f, bottom - 1.f}};
  return core.empty() ? Rect{} : core;
}

std::vector<bool> coveredItems(const std::vector<PixelBox>& boxes, const std::vector<PixelBox>& cores) {
  std::vector<bool> covered(boxes.size());
  std::vector<PixelBox> above;
  // Walks from the front and adds an item's core after its own test, so that it cannot cover
  // itself. One core must hold the whole box; two that do so only together do not count.
  for (std::size_t i = boxes.size(); i-- > 0;) {
    covered[i] =
        !boxes[i].empty() && std::ranges::any_of(above, [&](PixelBox core) { return core.contains(boxes[i]); });
    if (!cores[i].empty()) above.push_back(cores[i]);
  }
  return covered;
}

}  // namespace tessara
