#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/media/bitmap.h"

namespace tessara {

struct PixelBox;

// The largest part of a picture's pixels, grown out from `inner` a row or a column at a time, that is opaque, less a
// pixel at each side, which filtering may blend with its clear neighbours. In pixels from the top left; empty when
// `inner` itself is not opaque. `whole` says that every pixel is already known to be opaque, which saves looking.
Rect opaqueCore(const Bitmap& bitmap, Rect inner, bool whole = false);

// Which items need not be drawn: those that an opaque part of one drawn above them covers whole. Each item paints no
// more than its box; `cores` holds what each paints opaque, empty for most.
std::vector<bool> coveredItems(const std::vector<PixelBox>& boxes, const std::vector<PixelBox>& cores);

}  // namespace tessara
