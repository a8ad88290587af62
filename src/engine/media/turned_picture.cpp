#include "engine/media/turned_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tessara {
namespace {

constexpr int kFraction = 16;   // bits of the fixed-point places in the picture
constexpr int kWeightBits = 7;  // of each axis's filtering weight
constexpr int kOne = 1 << kWeightBits;

// Where in the picture the target's pixel centres fall: at column x of row y, (u + x du, v + x dv), in the picture's
// pixels, fixed-point.
struct RowMap {
  std::int64_t u, v, du, dv;
};

// The turn, worked out once for all the rows.
struct Turn {
  double cosine, sine, scaleX, scaleY;
};

Turn turnOf(const TurnedSource& source, const Turning& turning) {
  const double angle = turning.degrees * std::numbers::pi / 180;
  return {std::cos(angle), std::sin(angle),
          source.width / static_cast<double>(turning.width) * (turning.mirrored ? -1 : 1),
          source.height / static_cast<double>(turning.height)};
}

RowMap rowMap(const TurnedSource& source, const Turning& turning, const Turn& turn, int y) {
  // Back from the screen's turn: the offset from the centre turned the other way, then scaled to the picture's pixels.
  const double dy = y + 0.5 - turning.centreY, dx = 0.5 - turning.centreX;
  const double u = (dx * turn.cosine + dy * turn.sine) * turn.scaleX + source.width / 2.0 - 0.5;
  const double v = (-dx * turn.sine + dy * turn.cosine) * turn.scaleY + source.height / 2.0 - 0.5;
  const auto fixed = [](double value) { return std::llround(value * (1 << kFraction)); };
  return {fixed(u), fixed(v), fixed(turn.cosine * turn.scaleX), fixed(-turn.sine * turn.scaleY)};
}

std::uint32_t pixelAt(const TurnedSource& source, std::int64_t x, std::int64_t y) {
  if (x < 0 || y < 0 || x >= source.width || y >= source.height) return 0;
  return source.pixels[y * source.width + x];
}

// Two channels of four pixels at once, in the bytes kept by 0x00ff00ff, weighted between columns and then rows.
std::uint32_t filterPair(std::uint32_t p0, std::uint32_t p1, std::uint32_t p2, std::uint32_t p3, std::uint32_t fx,
                         std::uint32_t fy) {
  constexpr std::uint32_t kMask = 0x00ff00ff;
  const std::uint32_t top = ((p0 & kMask) * (kOne - fx) + (p1 & kMask) * fx) >> kWeightBits & kMask;
  const std::uint32_t bottom = ((p2 & kMask) * (kOne - fx) + (p3 & kMask) * fx) >> kWeightBits & kMask;
  return (top * (kOne - fy) + bottom * fy) >> kWeightBits & kMask;
}

// x / 255, rounded.
constexpr std::uint32_t by255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// The colour of a picture's pixels, multiplied by the tint, as the renderer tints what it copies.
std::uint32_t tinted(std::uint32_t pixel, const std::uint8_t (&tint)[4]) {
  const std::uint32_t alpha = by255((pixel >> 24) * tint[3]);
  if (alpha == 0) return 0;
  const auto channel = [&](int index, int shift) { return by255((pixel >> shift & 0xff) * tint[index]) << shift; };
  return alpha << 24 | channel(0, 16) | channel(1, 8) | channel(2, 0);
}

// Filters the four pixels around the place.
std::uint32_t sample(const TurnedSource& source, std::int32_t u, std::int32_t v) {
  const std::int32_t x = u >> kFraction, y = v >> kFraction;
  if (x < -1 || y < -1 || x >= source.width || y >= source.height) return 0;
  std::uint32_t p0 = 0, p1 = 0, p2 = 0, p3 = 0;
  if (x >= 0 && y >= 0 && x + 1 < source.width && y + 1 < source.height) {
    const std::uint32_t* row = source.pixels + static_cast<std::ptrdiff_t>(y) * source.width + x;
    p0 = row[0], p1 = row[1], p2 = row[source.width], p3 = row[source.width + 1];
  } else {
    p0 = pixelAt(source, x, y), p1 = pixelAt(source, x + 1, y);
    p2 = pixelAt(source, x, y + 1), p3 = pixelAt(source, x + 1, y + 1);
  }
  if (((p0 | p1 | p2 | p3) >> 24) == 0) return 0;
  const auto fx = static_cast<std::uint32_t>(u >> (kFraction - kWeightBits)) & (kOne - 1);
  const auto fy = static_cast<std::uint32_t>(v >> (kFraction - kWeightBits)) & (kOne - 1);
  return filterPair(p0 >> 8, p1 >> 8, p2 >> 8, p3 >> 8, fx, fy) << 8 | filterPair(p0, p1, p2, p3, fx, fy);
}

std::uint32_t alphaAt(const TurnedSource& source, std::int64_t x, std::int64_t y) {
  if (x < 0 || y < 0 || x >= source.width || y >= source.height) return 0;
  return source.alpha[y * source.width + x];
}

// The columns of row y that may be other than clear: those whose centres fall on the picture, or by filtering just
// beyond its edge, and within its reach of the centre. A column or two more on each side is harmless.
std::pair<int, int> columnsOf(const TurnedSource& source, const Turning& turning, const RowMap& map, int y,
                              TurnedBox box) {
  double first = box.left, last = box.right;
  const auto within = [&](std::int64_t start, std::int64_t step, int size) {
    // Where start + x step, in the picture's fixed-point pixels, lies in [-1, size).
    const double low = -1.0 * (1 << kFraction), high = static_cast<double>(size) * (1 << kFraction);
    if (step == 0) {
      if (start < low || start >= high) first = last;
      return;
    }
    double from = (low - static_cast<double>(start)) / static_cast<double>(step);
    double to = (high - static_cast<double>(start)) / static_cast<double>(step);
    if (from > to) std::swap(from, to);
    first = std::max(first, std::floor(from) - 1), last = std::min(last, std::ceil(to) + 1);
  };
  within(map.u, map.du, source.width);
  within(map.v, map.dv, source.height);
  const double scale = std::max(turning.width / source.width, turning.height / source.height);
  const double radius = (source.reach + 1.5) * scale + 1, dy = y + 0.5 - turning.centreY;
  if (dy * dy >= radius * radius) return {box.left, box.left};
  const double half = std::sqrt(radius * radius - dy * dy);
  first = std::max(first, std::floor(turning.centreX - half) - 1);
  last = std::min(last, std::ceil(turning.centreX + half) + 1);
  if (last <= first) return {box.left, box.left};
  return {static_cast<int>(first), static_cast<int>(last)};
}

#if defined(__x86_64__)
#define TESSARA_WIDE __attribute__((target("avx2")))

// Each pair of 16 bits times a weight of at most 255 in the lower 16 bits of each 32, the pair kept by 0x00ff00ff.
TESSARA_WIDE __m256i weighedPairs(__m256i pairs, __m256i weight) {
  return _mm256_mullo_epi16(pairs, _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16)));
}

// The four bytes of each pixel weighted as blendOver's `part` weighs them.
TESSARA_WIDE __m256i weighedBytes(__m256i value, __m256i weight) {
  const __m256i pairs = _mm256_set1_epi32(0x00ff00ff);
  const __m256i low = _mm256_srli_epi16(weighedPairs(_mm256_and_si256(value, pairs), weight), 8);
  const __m256i high = weighedPairs(_mm256_and_si256(_mm256_srli_epi32(value, 8), pairs), weight);
  return _mm256_or_si256(low, _mm256_andnot_si256(pairs, high));
}

// The two alphas of each pair as read, the left one in the lowest byte, weighted between them.
TESSARA_WIDE __m256i acrossPair(__m256i pair, __m256i fx) {
  const __m256i byte = _mm256_set1_epi32(0xff), one = _mm256_set1_epi32(kOne);
  const __m256i left = _mm256_and_si256(pair, byte), right = _mm256_and_si256(_mm256_srli_epi32(pair, 8), byte);
  const __m256i sum =
      _mm256_add_epi32(_mm256_mullo_epi16(left, _mm256_sub_epi32(one, fx)), _mm256_mullo_epi16(right, fx));
  return _mm256_srli_epi32(sum, kWeightBits);
}

TESSARA_WIDE void blendShades(__m256i shade, __m256i above, std::uint32_t* to);

// Eight shades, each in the lowest byte of its 32 bits, as eight bytes.
TESSARA_WIDE void keepShades(__m256i shade, std::uint8_t* to) {
  const __m256i lowest = _mm256_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 4, 8, 12, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m256i bytes = _mm256_shuffle_epi8(shade, lowest);
  const auto first = static_cast<std::uint32_t>(_mm256_extract_epi32(bytes, 0));
  const auto second = static_cast<std::uint32_t>(_mm256_extract_epi32(bytes, 4));
  std::memcpy(to, &first, 4);
  std::memcpy(to + 4, &second, 4);
}

// Blends eight pixels of a row of a picture of one colour, turned, straight onto the target, as the steps below do
// one at a time: the four alphas around each place are read as two runs of four bytes (which is quicker than the
// processor's gathers), and each step is taken in 16 bits.
// Runs while all eight places, and the bytes read past them, lie inside the picture; returns how far it got. Given
// `kept`, a row of shades from column 0, it keeps the shades there instead of blending them.
TESSARA_WIDE int turnAlphaWide(const TurnedSource& source, std::int32_t& u, std::int32_t& v, std::int32_t du,
                               std::int32_t dv, int x, int last, std::uint32_t colour, std::uint32_t alpha,
                               std::uint32_t* row, std::uint8_t* kept = nullptr) {
  // Each gather reads four bytes from the left pixel, so the row below the lower one must exist as well.
  const auto inside = [&](std::int32_t eachU, std::int32_t eachV) {
    const std::int32_t atX = eachU >> kFraction, atY = eachV >> kFraction;
    return atX >= 0 && atY >= 0 && atX + 1 < source.width && atY + 2 < source.height;
  };
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i weight = _mm256_set1_epi32(kOne - 1);
  const __m256i one = _mm256_set1_epi32(kOne), tint = _mm256_set1_epi32(static_cast<int>(alpha));
  const __m256i half = _mm256_set1_epi32(128);
  const __m256i above = _mm256_set1_epi32(static_cast<int>(colour | 0xff000000));
  for (; x + 8 <= last && inside(u, v) && inside(u + 7 * du, v + 7 * dv); x += 8, u += 8 * du, v += 8 * dv) {
    const __m256i us = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(steps, _mm256_set1_epi32(du)));
    const __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(steps, _mm256_set1_epi32(dv)));
    std::array<int, 8> tops{}, bottoms{};
    for (int i = 0; i < 8; ++i) {
      const std::uint8_t* const from = source.alpha +
                                       static_cast<std::ptrdiff_t>((v + i * dv) >> kFraction) * source.width +
                                       ((u + i * du) >> kFraction);
      std::memcpy(&tops[i], from, 4);
      std::memcpy(&bottoms[i], from + source.width, 4);
    }
    const __m256i top = _mm256_setr_epi32(tops[0], tops[1], tops[2], tops[3], tops[4], tops[5], tops[6], tops[7]);
    const __m256i bottom = _mm256_setr_epi32(bottoms[0], bottoms[1], bottoms[2], bottoms[3], bottoms[4], bottoms[5],
                                             bottoms[6], bottoms[7]);
    const __m256i fx = _mm256_and_si256(_mm256_srai_epi32(us, kFraction - kWeightBits), weight);
    const __m256i fy = _mm256_and_si256(_mm256_srai_epi32(vs, kFraction - kWeightBits), weight);
    const __m256i upper = acrossPair(top, fx), lower = acrossPair(bottom, fx);
    const __m256i filtered = _mm256_srli_epi32(
        _mm256_add_epi32(_mm256_mullo_epi16(upper, _mm256_sub_epi32(one, fy)), _mm256_mullo_epi16(lower, fy)),
        kWeightBits);
    const __m256i shaded = _mm256_add_epi32(_mm256_mullo_epi16(filtered, tint), half);
    const __m256i shade = _mm256_srli_epi32(_mm256_add_epi32(shaded, _mm256_srli_epi32(shaded, 8)), 8);
    if (kept)
      keepShades(shade, kept + x);
    else
      blendShades(shade, above, row + x);
  }
  return x;
}

// Blends the colour `above`, opaque, onto eight pixels of the target as blendOver does, each by its shade.
TESSARA_WIDE void blendShades(__m256i shade, __m256i above, std::uint32_t* to) {
  const __m256i full = _mm256_set1_epi32(255);
  const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
  const __m256i mixed =
      _mm256_add_epi32(weighedBytes(above, shade), weighedBytes(below, _mm256_sub_epi32(full, shade)));
  const __m256i clear = _mm256_cmpeq_epi32(shade, _mm256_setzero_si256()), opaque = _mm256_cmpeq_epi32(shade, full);
  const __m256i blended = _mm256_blendv_epi8(_mm256_blendv_epi8(mixed, above, opaque), below, clear);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), blended);
}

// Blends eight shades at a time of a run of the colour; returns how far it got.
TESSARA_WIDE int blendRunWide(std::uint32_t* to, const std::uint16_t* shades, int count, std::uint32_t colour) {
  const __m256i above = _mm256_set1_epi32(static_cast<int>(colour | 0xff000000));
  int done = 0;
  for (; done + 8 <= count; done += 8) {
    const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shades + done));
    if (_mm_testz_si128(eight, eight)) continue;  // between the rays
    blendShades(_mm256_cvtepu16_epi32(eight), above, to + done);
  }
  return done;
}

// Filters a row of half columns up to full ones, sixteen pairs at a time, as filterUp does; returns how far it got.
TESSARA_WIDE int filterUpWide(const std::uint16_t* across, int count, std::uint16_t* row) {
  const __m256i eight = _mm256_set1_epi16(8);
  int i = 0;
  for (; i + 16 < count; i += 16) {
    const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(across + i));
    const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(across + i + 1));
    const __m256i nearLeft = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(left, _mm256_set1_epi16(3)), right), eight), 4);
    const __m256i nearRight = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(right, _mm256_set1_epi16(3)), left), eight), 4);
    const __m256i low = _mm256_unpacklo_epi16(nearLeft, nearRight), high = _mm256_unpackhi_epi16(nearLeft, nearRight);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + 2 * i), _mm256_permute2x128_si256(low, high, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + 2 * i + 16), _mm256_permute2x128_si256(low, high, 0x31));
  }
  return i;
}

bool turnsWide() {
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide;
}
#endif

// Whether pixels are worked out eight at a time, where `wide` allows it.
bool wideHere(bool wide) {
#if defined(__x86_64__)
  return wide && turnsWide();
#else
  static_cast<void>(wide);
  return false;
#endif
}

// The same for a picture of one colour, tinted once. The alpha is worked out for a run of pixels at a time, in steps
// that the processor can take for several pixels at once; each step fits in 16 bits, eight of which it multiplies at
// once. `put` may take the pixels ahead a wider way first.
template <class Put>
void turnAlphaColumns(const TurnedSource& source, const Turning& turning, std::int32_t u, std::int32_t v,
                      std::int32_t du, std::int32_t dv, int first, int last, const Put& put) {
  const std::uint32_t colour = tinted(0xff000000 | source.colour, turning.tint) & 0xffffff;
  const std::uint32_t alpha = turning.tint[3];
  constexpr int kRun = 16;
  std::array<std::int32_t, kRun> us{}, vs{};
  std::array<std::uint16_t, kRun> top{}, bottom{}, shades{};
  const auto within16 = [](auto value) { return static_cast<std::uint16_t>(value); };
  const auto inside = [&](std::int32_t eachU, std::int32_t eachV) {
    const std::int32_t x = eachU >> kFraction, y = eachV >> kFraction;
    return x >= 0 && y >= 0 && x + 1 < source.width && y + 1 < source.height;
  };
  for (int x = first; x < last; x += kRun) {
    x = put.ahead(source, u, v, du, dv, x, last, colour, alpha);
    if (x >= last) break;
    const int count = std::min(kRun, last - x);
    for (int i = 0; i < kRun; ++i) us[i] = u + i * du, vs[i] = v + i * dv;
    // The places lie on a line, so the whole run is inside the picture when its ends are.
    if (count == kRun && inside(us[0], vs[0]) && inside(us[kRun - 1], vs[kRun - 1])) {
      for (int i = 0; i < kRun; ++i) {
        const std::uint8_t* row =
            source.alpha + static_cast<std::ptrdiff_t>(vs[i] >> kFraction) * source.width + (us[i] >> kFraction);
        std::uint16_t upper = 0, lower = 0;
        std::memcpy(&upper, row, 2);
        std::memcpy(&lower, row + source.width, 2);
        top[i] = upper, bottom[i] = lower;
      }
    } else {
      for (int i = 0; i < count; ++i) {
        const std::int32_t eachX = us[i] >> kFraction, eachY = vs[i] >> kFraction;
        const auto at = [&](std::int32_t atX, std::int32_t atY) { return alphaAt(source, atX, atY); };
        top[i] = within16(at(eachX, eachY) | at(eachX + 1, eachY) << 8);
        bottom[i] = within16(at(eachX, eachY + 1) | at(eachX + 1, eachY + 1) << 8);
      }
    }
    for (int i = 0; i < kRun; ++i) {
      const auto fx = within16(us[i] >> (kFraction - kWeightBits) & (kOne - 1));
      const auto fy = within16(vs[i] >> (kFraction - kWeightBits) & (kOne - 1));
      // The two bytes of each pair as read: the left pixel first, as the processor keeps the lower byte first.
      const auto upper = within16(within16((top[i] & 255) * (kOne - fx) + (top[i] >> 8) * fx) >> kWeightBits);
      const auto lower = within16(within16((bottom[i] & 255) * (kOne - fx) + (bottom[i] >> 8) * fx) >> kWeightBits);
      const auto filtered = within16(within16(upper * (kOne - fy) + lower * fy) >> kWeightBits);
      const auto shaded = within16(within16(filtered * alpha) + 128);
      shades[i] = within16(shaded + (shaded >> 8)) >> 8;
    }
    put.run(x, shades.data(), count, colour);
    u += kRun * du, v += kRun * dv;
  }
}

// Each pixel from column `first` to `last` of a row that may be other than clear, turned and tinted, given to `put`
// with its column.
template <class Put>
void turnColumns(const TurnedSource& source, const Turning& turning, const RowMap& map, int first, int last,
                 const Put& put) {
  auto u = static_cast<std::int32_t>(map.u + first * map.du), v = static_cast<std::int32_t>(map.v + first * map.dv);
  const auto du = static_cast<std::int32_t>(map.du), dv = static_cast<std::int32_t>(map.dv);
  if (source.alpha) return turnAlphaColumns(source, turning, u, v, du, dv, first, last, put);
  const bool white = turning.tint[0] == 255 && turning.tint[1] == 255 && turning.tint[2] == 255;
  const std::uint32_t alpha = turning.tint[3];
  for (int x = first; x < last; ++x, u += du, v += dv) {
    const std::uint32_t pixel = sample(source, u, v);
    if (pixel >> 24 == 0) continue;
    put(x, white ? by255((pixel >> 24) * alpha) << 24 | (pixel & 0xffffff) : tinted(pixel, turning.tint));
  }
}

// The box, turned row by row.
template <class PutFor>
void turnBox(const TurnedSource& source, const Turning& turning, TurnedBox box, const PutFor& putFor) {
  const Turn turn = turnOf(source, turning);
  for (int y = box.top; y < box.bottom; ++y) {
    const RowMap map = rowMap(source, turning, turn, y);
    const auto [first, last] = columnsOf(source, turning, map, y, box);
    if (first < last) turnColumns(source, turning, map, first, last, putFor(y));
  }
}

}  // namespace

TurnedBox turnedBounds(const Turning& turning) {
  const double angle = turning.degrees * std::numbers::pi / 180;
  const double cosine = std::abs(std::cos(angle)), sine = std::abs(std::sin(angle));
  const double halfWidth = (cosine * turning.width + sine * turning.height) / 2;
  const double halfHeight = (sine * turning.width + cosine * turning.height) / 2;
  // A pixel beyond the corners still takes a share of the picture's edge by filtering.
  const auto down = [](double value) { return static_cast<int>(std::floor(std::clamp(value, -1e6, 1e6))) - 1; };
  const auto up = [](double value) { return static_cast<int>(std::ceil(std::clamp(value, -1e6, 1e6))) + 1; };
  return {down(turning.centreX - halfWidth), down(turning.centreY - halfHeight), up(turning.centreX + halfWidth),
          up(turning.centreY + halfHeight)};
}

float reachOf(const std::uint32_t* pixels, int width, int height) {
  double farthest = 0;
  const auto reach = [&](int x, int y) {
    const double dx = x + 0.5 - width / 2.0, dy = y + 0.5 - height / 2.0;
    farthest = std::max(farthest, dx * dx + dy * dy);
  };
  // In a row, the pixels furthest from the centre are those nearest its ends.
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * width;
    int left = 0, right = width - 1;
    while (left <= right && row[left] >> 24 == 0) ++left;
    while (right > left && row[right] >> 24 == 0) --right;
    if (left <= right) reach(left, y), reach(right, y);
  }
  return static_cast<float>(std::sqrt(farthest));
}

std::optional<std::uint32_t> oneColourOf(const std::vector<std::uint32_t>& pixels) {
  // Most pictures have an opaque pixel, and most differ from it soon after, so neither pass need go far.
  const auto opaque = std::ranges::find_if(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
  std::uint32_t densest = opaque != pixels.end() ? *opaque : 0;
  if (opaque == pixels.end())
    for (const std::uint32_t pixel : pixels)
      if (pixel >> 24 > densest >> 24) densest = pixel;
  const auto near = [&](std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return true;
    const int slack = static_cast<int>(255 / alpha) + 1;
    for (const int shift : {16, 8, 0})
      if (std::abs(static_cast<int>(pixel >> shift & 255) - static_cast<int>(densest >> shift & 255)) > slack)
        return false;
    return true;
  };
  if (densest == 0 || !std::all_of(pixels.begin(), pixels.end(), near)) return std::nullopt;
  return densest & 0xffffff;
}

TurnablePicture::TurnablePicture(std::vector<std::uint32_t> pixels, int width, int height,
                                 std::optional<std::uint32_t> colour)
    : width_(width), height_(height), reach_(reachOf(pixels.data(), width, height)) {
  if (!colour) {
    pixels_ = std::move(pixels);
    return;
  }
  colour_ = *colour & 0xffffff;
  alpha_.resize(pixels.size());
  std::transform(pixels.begin(), pixels.end(), alpha_.begin(), [](std::uint32_t pixel) { return pixel >> 24; });
}

TurnedSource TurnablePicture::source() const {
  return {pixels_.empty() ? nullptr : pixels_.data(), width_,  height_,
          alpha_.empty() ? nullptr : alpha_.data(),   colour_, reach_};
}

long TurnablePicture::bytes() const { return static_cast<long>(pixels_.size() * sizeof(pixels_[0]) + alpha_.size()); }

namespace {

// Writes the turned pixels into a band that starts clear.
struct Write {
  std::uint32_t* out;
  int left;
  void operator()(int x, std::uint32_t pixel) const { out[x - left] = pixel; }
  void run(int x, const std::uint16_t* shades, int count, std::uint32_t colour) const {
    std::uint32_t* const to = out + (x - left);
    for (int i = 0; i < count; ++i) to[i] = shades[i] ? static_cast<std::uint32_t>(shades[i]) << 24 | colour : 0;
  }
  int ahead(const TurnedSource&, std::int32_t&, std::int32_t&, std::int32_t, std::int32_t, int x, int, std::uint32_t,
            std::uint32_t) const {
    return x;
  }
};

// Blends the turned pixels over the target's.
struct Blend {
  std::uint32_t* row;
  bool wide;
  void operator()(int x, std::uint32_t pixel) const { row[x] = blendOver(row[x], pixel); }
  void run(int x, const std::uint16_t* shades, int count, std::uint32_t colour) const {
    std::uint32_t* const to = row + x;
    int i = 0;
#if defined(__x86_64__)
    if (wide) i = blendRunWide(to, shades, count, colour);
#endif
    for (; i < count; ++i) to[i] = blendOver(to[i], static_cast<std::uint32_t>(shades[i]) << 24 | colour);
  }
  int ahead(const TurnedSource& source, std::int32_t& u, std::int32_t& v, std::int32_t du, std::int32_t dv, int x,
            int last, std::uint32_t colour, std::uint32_t alpha) const {
#if defined(__x86_64__)
    if (wide) return turnAlphaWide(source, u, v, du, dv, x, last, colour, alpha, row);
#endif
    return x;
  }
};

// Keeps the shades of a turn at half the size, in a row of its own.
struct KeepShades {
  std::uint8_t* row;
  int left;
  bool wide;
  void operator()(int x, std::uint32_t pixel) const { row[x - left] = static_cast<std::uint8_t>(pixel >> 24); }
  void run(int x, const std::uint16_t* shades, int count, std::uint32_t) const {
    for (int i = 0; i < count; ++i) row[x - left + i] = static_cast<std::uint8_t>(shades[i]);
  }
  int ahead(const TurnedSource& source, std::int32_t& u, std::int32_t& v, std::int32_t du, std::int32_t dv, int x,
            int last, std::uint32_t colour, std::uint32_t alpha) const {
#if defined(__x86_64__)
    if (wide) return turnAlphaWide(source, u, v, du, dv, x, last, colour, alpha, nullptr, row - left);
#endif
    return x;
  }
};

// The half pixel whose centre is the full pixels' corner (2 i + 1, 2 j + 1) lies before a full pixel at `place`, the
// next one after it.
constexpr int halfBefore(int place) { return (place - 1) >> 1; }

// Between the centres of half columns i and i + 1 lie the full columns 2 i + 1 and 2 i + 2, each 3/4 of the nearer.
// `across` holds count + 1 half columns.
void filterUp(const std::uint16_t* across, int count, std::uint16_t* row, bool wide) {
  int i = 0;
#if defined(__x86_64__)
  if (wide) i = filterUpWide(across, count, row);
#endif
  for (; i < count; ++i) {
    const std::uint32_t left = across[i], right = across[i + 1];
    row[2 * i] = static_cast<std::uint16_t>((left * 3 + right + 8) >> 4);
    row[2 * i + 1] = static_cast<std::uint16_t>((left + right * 3 + 8) >> 4);
  }
}

// The box turned at half the size, a quarter of the places, and filtered up between them: each full pixel takes 3/4
// of the half pixel nearer it each way. The shades of a row go to `putFor(y)` in runs, as turnAlphaColumns gives them.
template <class PutFor>
void turnBoxHalved(const TurnedSource& half, const Turning& turning, TurnedBox box, bool wide, const PutFor& putFor) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  Turning halved = turning;
  halved.centreX /= 2, halved.centreY /= 2, halved.width /= 2, halved.height /= 2;
  const TurnedBox around{halfBefore(box.left), halfBefore(box.top), halfBefore(box.right - 1) + 2,
                         halfBefore(box.bottom - 1) + 2};
  const int width = around.right - around.left, height = around.bottom - around.top;
  std::vector<std::uint8_t> shades(static_cast<std::size_t>(width) * height);
  turnBox(half, halved, around, [&](int y) {
    return KeepShades{shades.data() + static_cast<std::ptrdiff_t>(y - around.top) * width, around.left, wide};
  });
  // What a half row paints, so that the clear parts of the rows are left alone.
  std::vector<std::pair<int, int>> spans(static_cast<std::size_t>(height), {width, 0});
  for (int j = 0; j < height; ++j) {
    const std::uint8_t* const row = shades.data() + static_cast<std::ptrdiff_t>(j) * width;
    int first = 0, last = width;
    while (first < last && row[first] == 0) ++first;
    while (last > first && row[last - 1] == 0) --last;
    if (first < last) spans[j] = {first, last};
  }
  const std::uint32_t colour = tinted(0xff000000 | half.colour, turning.tint) & 0xffffff;
  std::vector<std::uint16_t> across(static_cast<std::size_t>(width) + 1), row(static_cast<std::size_t>(width) * 2 + 2);
  for (int y = box.top; y < box.bottom; ++y) {
    const int j = halfBefore(y) - around.top;
    // Half columns from `first` to `last` may be other than clear in either row; the full ones between their centres
    // and those a half pixel beyond are filtered.
    const int first = std::min(spans[j].first, spans[j + 1].first),
              last = std::max(spans[j].second, spans[j + 1].second);
    if (first >= last) continue;
    const std::uint32_t near = y & 1 ? 3 : 1, far = 4 - near;
    const std::uint8_t* const upper = shades.data() + static_cast<std::ptrdiff_t>(j) * width;
    const std::uint8_t* const lower = upper + width;
    const int from = std::max(first - 1, 0), to = std::min(last + 1, width - 1);
    for (int i = from; i <= to; ++i) across[i] = static_cast<std::uint16_t>(upper[i] * near + lower[i] * far);
    filterUp(across.data() + from, to - from, row.data(), wide);
    const int start = std::max(box.left, 2 * (around.left + from) + 1);
    const int end = std::min(box.right, 2 * (around.left + to) + 1);
    if (start < end) putFor(y).run(start, row.data() + (start - (2 * (around.left + from) + 1)), end - start, colour);
  }
}

}  // namespace

void turnPictureHalved(const TurnedSource& half, const Turning& turning, TurnedBox box, std::uint32_t* out, int pitch) {
  for (int y = box.top; y < box.bottom; ++y)
    std::fill_n(out + static_cast<std::ptrdiff_t>(y - box.top) * pitch, box.right - box.left, 0u);
  turnBoxHalved(half, turning, box, wideHere(true), [&](int y) {
    return Write{out + static_cast<std::ptrdiff_t>(y - box.top) * pitch, box.left};
  });
}

void turnOntoHalved(const TurnedSource& half, const Turning& turning, TurnedBox box, std::uint32_t* target, int pitch,
                    bool wide) {
  wide = wideHere(wide);
  turnBoxHalved(half, turning, box, wide, [&](int y) {
    return Blend{target + static_cast<std::ptrdiff_t>(y) * pitch, wide};
  });
}

void turnPicture(const TurnedSource& source, const Turning& turning, TurnedBox box, std::uint32_t* out, int pitch) {
  for (int y = box.top; y < box.bottom; ++y)
    std::fill_n(out + static_cast<std::ptrdiff_t>(y - box.top) * pitch, box.right - box.left, 0u);
  turnBox(source, turning, box, [&](int y) {
    return Write{out + static_cast<std::ptrdiff_t>(y - box.top) * pitch, box.left};
  });
}

void turnOnto(const TurnedSource& source, const Turning& turning, TurnedBox box, std::uint32_t* target, int pitch,
              bool wide) {
  wide = wideHere(wide);
  turnBox(source, turning, box, [&](int y) { return Blend{target + static_cast<std::ptrdiff_t>(y) * pitch, wide}; });
}

}  // namespace tessara
