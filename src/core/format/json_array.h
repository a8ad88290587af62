#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/json.h"

namespace tessara {

// The stored form of a list: an object whose one member holds the array.
struct JsonArray {
  static constexpr const char* kMember = "private_ad";

  static std::string ToJson(Json array) { return writeJson(Json{{kMember, std::move(array)}}); }
  // An empty array when the text is not of this form.
  static Json FromJson(std::string_view text) { return arrayOf(parseJson(text), kMember); }
};

}  // namespace tessara
