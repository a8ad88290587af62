/*
 * Draws a picture or a flat colour over the node's rectangle by adding it to the draw list.
 */
#include "engine/ui/image.h"

#include "engine/media/draw_list.h"
#include "engine/media/pictures.h"

namespace tessara {

Vec2 Image::nativeSize() const {
  const auto info = pictures().info(picture);
  return info ? info->size : Vec2{};
}

void Image::setNativeSize() {
  if (const Vec2 native = nativeSize(); native != Vec2{}) node().size += native - node().rectSize();
}

void Image::paint(DrawList& list, const PaintState& state) const {
  if (picture.empty() || (fill != Fill::None && fillAmount <= 0)) return;
  Rect rect = node().rect();
  if (const Vec2 native = preserveAspect || cover ? nativeSize() : Vec2{}; native != Vec2{}) {
    // The smaller ratio fits, the larger covers. A 100x50 picture in a 200x200 node has ratios 2
    // and 4, so it becomes 200x100 or 400x200; cover wins if both flags are set.
    const auto [fits, covers] = std::minmax({rect.width() / native.x, rect.height() / native.y});
    const Vec2 half = native * (cover ? covers : fits) / 2;
    rect = {rect.centre() - half, rect.centre() + half};
  }
  PaintState shown = state;
  if (fill == Fill::Horizontal || fill == Fill::Vertical) {
    const Vec2 share = fill == Fill::Horizontal ? Vec2{fillAmount, 1} : Vec2{1, fillAmount};
    // Cuts by clipping, so a partly filled picture keeps its scale.
    shown.clip = state.clip.intersection(state.toScreen.bounds({rect.min, rect.min + rect.size() * share}));
  }
  list.add(PictureUse{picture, sliceScale, fill == Fill::Radial ? fillAmount : 1}, rect, color, shown);
}

void Solid::paint(DrawList& list, const PaintState& state) const {
  list.add(PictureUse{}, node().rect(), color, state);
}

}  // namespace tessara
