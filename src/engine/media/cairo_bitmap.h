#pragma once

#include <memory>

#include "engine/media/bitmap.h"

struct _cairo;

namespace tessara {

// A Cairo context that draws on, or reads from, a bitmap's own pixels.
std::shared_ptr<_cairo> cairoOn(const Bitmap& bitmap);

}  // namespace tessara
