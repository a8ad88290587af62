/*
 * Parses PNG and JPEG headers by hand from a view of the bytes, keeping nothing between calls. The
 * size lookup tries PNG first and falls back to JPEG, and the drawable check adds the limits on
 * the sides to its result. The helper that reads numbers checks no bounds itself, so each parser
 * compares lengths before it calls it, and input cut short gives none.
 */
#include "engine/media/picture_header.h"

#include <array>
#include <cstdint>

namespace tessara {
namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  // The cast keeps a byte of 0x80 or more from being sign-extended over the higher bits where char
  // is signed. Bytes 01 02 give 1 << 8 | 2 = 258.
  for (std::size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The signature, then the first chunk, which must be the header: length, "IHDR", width, height.
std::optional<PictureSize> pngSize(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // 24 bytes reach to the end of the height: 8 of signature, then 4 each for length, type, width
  // and height.
  if (bytes.size() < 24 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = bigEndian(bytes, 16, 4), height = bigEndian(bytes, 20, 4);
  // A larger value would turn negative in the cast to int. Zero passes here and is turned down by
  // hasDrawableHeader.
  if (width > INT32_MAX || height > INT32_MAX) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

// Walks the segments up to the first start of frame, which holds the height and then the width.
std::optional<PictureSize> jpegSize(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xff) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xff) {  // padding
      ++at;
      continue;
    }
    const std::uint32_t length = bigEndian(bytes, at + 2, 2);
    // C4, C8 and CC lie within the range of frame markers but start no frame, so they are skipped
    // like other segments.
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      return PictureSize{static_cast<int>(bigEndian(bytes, at + 7, 2)), static_cast<int>(bigEndian(bytes, at + 5, 2))};
    }
    if (length < 2) return std::nullopt;
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16 is
    // followed by one at 20.
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> pictureSizeOf(std::string_view bytes) {
  if (auto size = pngSize(bytes)) return size;
  return jpegSize(bytes);
}

bool hasDrawableHeader(std::string_view bytes) {
  const auto size = pictureSizeOf(bytes);
  const auto fits = [](int side) { return side >= 1 && side <= kMostPictureSide; };
  return size && fits(size->width) && fits(size->height);
}

bool isPictureName(std::string_view name) {
  constexpr std::array kEndings{".png", ".jpg", ".jpeg"};
  for (std::string_view ending : kEndings)
    if (name.size() >= ending.size()) {
      std::string lower(name.substr(name.size() - ending.size()));
      // Folds ASCII capitals only, whatever the locale, so "A.PNG" matches.
      for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      if (lower == ending) return true;
    }
  return false;
}

}  // namespace tessara
