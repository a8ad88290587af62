/*
 * Answers for pictures by name from a JSON file of facts and a PNG beside it, and remembers both
 * kinds of answer until the resources' generation changes. The one capture held in memory is
 * answered ahead of those maps and of the files. Decoded bitmaps are not remembered, so each
 * decode of a baked picture reads its file again.
 */
#include "engine/media/pictures.h"

#include "engine/base/json.h"
#include "engine/io/resources.h"
#include "engine/media/picture_header.h"

namespace tessara {
namespace {

Vec2 pairAt(const Json& facts, std::string_view key, std::size_t index) {
  constexpr double kLargest = 16384;
  const Json& list = arrayOf(facts, key);
  // A list too short for the pair gives zeros: for "slice" that means an unsliced picture, for
  // "size" it fails the check in readPictureInfo.
  if (list.size() < index + 2) return {};
  return {std::clamp(asNumber(list[index]), 0.0, kLargest), std::clamp(asNumber(list[index + 1]), 0.0, kLargest)};
}

}  // namespace

std::optional<PictureInfo> readPictureInfo(const std::optional<std::string>& file) {
  const Json facts = parseJson(file.value_or(""));
  const Vec2 corner = pairAt(facts, "trim", 0);
  const PictureInfo info{pairAt(facts, "size", 0),
                         {corner, corner + pairAt(facts, "trim", 2)},
                         pairAt(facts, "slice", 0),
                         pairAt(facts, "slice", 2)};
  if (info.size.x < 1 || info.size.y < 1 || info.trim.empty()) return std::nullopt;
  return info;
}

std::optional<PictureInfo> Pictures::info(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (const Vec2 size{capture_.width, capture_.height}; name == captureName_) return PictureInfo{size, {{}, size}};
  if (std::exchange(generation_, resources_.generation()) != resources_.generation()) {
    known_.clear();
    drawable_.clear();
  }
  const auto [place, added] = known_.try_emplace(name);
  // A failed read is kept as none, so a missing picture is not looked for again at each call.
  if (added) place->second = readPictureInfo(resources_.read("pictures/" + name + ".json"));
  return place->second;
}

bool Pictures::drawable(const std::string& name) {
  // Must come before the lookup below, since info() is what clears drawable_ when the generation
  // changes.
  if (!info(name)) return false;
  if (name == captureName_) return true;
  const auto [place, added] = drawable_.try_emplace(name);
  if (added) place->second = hasDrawableHeader(resources_.read("pictures/" + name + ".png").value_or(""));
  return place->second;
}

std::optional<Bitmap> Pictures::decode(const std::string& name) const {
  if (name == captureName_) return capture_;
  return Bitmap::fromPng(resources_.read("pictures/" + name + ".png").value_or(""));
}

int Pictures::generation() const { return resources_.generation(); }

std::string Pictures::keepCapture(Bitmap bitmap) {
  capture_ = std::move(bitmap);
  // A new number each time keeps anything stored under an earlier capture's name from being taken
  // for this one.
  return captureName_ = "capture/" + std::to_string(++captures_);
}

}  // namespace tessara
