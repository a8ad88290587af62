#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tessara {

// A picture turned about its centre, as the target's pixels see it.
struct Turning {
  float centreX = 0, centreY = 0;               // in the target's pixels, from the top left with y down
  float degrees = 0;                            // clockwise on the screen
  bool mirrored = false;                        // left to right, before it turns
  float width = 0, height = 0;                  // shown, in the target's pixels
  std::uint8_t tint[4] = {255, 255, 255, 255};  // red, green, blue and alpha, that the picture's are multiplied by
};

// A picture's pixels as straight ARGB, in rows from the top. Its clear pixels carry a neighbour's colour, so that
// filtering draws no dark fringe. A picture of one colour, such as a glow to be tinted, may instead give its alpha
// alone, which is a quarter of the pixels to read.
struct TurnedSource {
  const std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  const std::uint8_t* alpha = nullptr;  // with `pixels` null
  std::uint32_t colour = 0;             // of each pixel of `alpha`
  // No pixel that is not clear lies further than this from the centre, in the picture's pixels.
  float reach = 1e9f;
};

// The colour that all of a picture's pixels that are not clear share, as far as their alpha lets them keep it, if
// they do: a colour stored premultiplied by alpha a is known to 255 / a.
std::optional<std::uint32_t> oneColourOf(const std::vector<std::uint32_t>& pixels);

// A picture kept to be turned: as its alpha alone when it is all of one colour, that of the picture it was scaled
// from, as scaling blends in the colour of the clear pixels around it.
class TurnablePicture {
 public:
  TurnablePicture() = default;
  TurnablePicture(std::vector<std::uint32_t> pixels, int width, int height, std::optional<std::uint32_t> colour);

  bool empty() const { return width_ == 0; }
  TurnedSource source() const;
  long bytes() const;

 private:
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint8_t> alpha_;
  std::uint32_t colour_ = 0;
  int width_ = 0, height_ = 0;
  float reach_ = 0;
};

// Pixels of the target, from the top left, ends excluded.
struct TurnedBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// All that the turned picture may paint.
TurnedBox turnedBounds(const Turning& turning);

// The farthest from its centre that a picture's pixel that is not clear lies, in its pixels.
float reachOf(const std::uint32_t* pixels, int width, int height);

// Writes the turned and tinted picture, as straight ARGB to blend over the target, for the target's pixels in `box`,
// into `out` from its first pixel, `pitch` pixels a row. Each pixel is sampled at its centre from its own place alone,
// so a picture turned in parts is the same as turned whole.
void turnPicture(const TurnedSource& source, const Turning& turning, TurnedBox box, std::uint32_t* out, int pitch);

// Blends the turned picture straight onto the target's pixels in `box`, which are XRGB from the target's first pixel,
// `pitch` pixels a row: the same as blending what turnPicture writes over them with SDL's software renderer, without
// the pass that writes it and the clear pixels around it. Where the processor can, and `wide` allows, a picture of one
// colour is blended eight pixels at a time, to the same pixels.
void turnOnto(const TurnedSource& source, const Turning& turning, TurnedBox box, std::uint32_t* target, int pitch,
              bool wide = true);

// The same two for a picture of one colour shown large, turned from `half`, a copy of it at half the size shown: its
// alpha is sampled at every other pixel each way, a quarter of the places, and filtered up between them. Its edges are
// softer by a pixel, which a glow this large does not show. Each pixel is again worked out from its own place alone.
void turnPictureHalved(const TurnedSource& half, const Turning& turning, TurnedBox box, std::uint32_t* out, int pitch);
void turnOntoHalved(const TurnedSource& half, const Turning& turning, TurnedBox box, std::uint32_t* target, int pitch,
                    bool wide = true);

// A straight ARGB pixel blended over an XRGB one, rounded as SDL's software renderer blends: without branches, so
// that a run of them is blended several at once.
inline std::uint32_t blendOver(std::uint32_t below, std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24, above = pixel | 0xff000000;
  constexpr std::uint32_t kMask = 0x00ff00ff;
  const auto part = [](std::uint32_t value, std::uint32_t weight) {
    return ((value & kMask) * weight >> 8 & kMask) | ((value >> 8 & kMask) * weight & ~kMask);
  };
  const std::uint32_t mixed = part(above, alpha) + part(below, 255 - alpha);
  return alpha == 0 ? below : alpha == 255 ? above : mixed;
}

}  // namespace tessara
