/*
 * Reads and writes JSON without trusting its shape. Text passes a depth check before the parser
 * sees it, and failure at either stage gives null, which looks the same as a text that says null.
 * The readers then test the type before converting, so a null from a failed parse or a missing
 * member ends as the caller's fallback.
 */
#include "engine/base/json.h"

#include <limits>

namespace tessara {
namespace {

// Copying and writing a value recurse, so depth is limited before the parser sees the text.
bool nestedTooDeep(std::string_view text) {
  constexpr int kMaxDepth = 64;
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char c = text[i];
    // Skips the character after a backslash, so that an escaped quote doesn't end the string.
    // Brackets inside strings don't count towards the depth.
    if (quoted && c == '\\')
      ++i;
    else if (c == '"')
      quoted = !quoted;
    else if (!quoted)
      depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > kMaxDepth;
}

}  // namespace

Json parseJson(std::string_view text) {
  if (nestedTooDeep(text)) return {};
  // With exceptions turned off, the parser marks bad text as a discarded value, which is turned
  // into an ordinary null here.
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return {};
  return value;
}

std::string writeJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
  // Static, because callers receive a reference that must outlive this call.
  static const Json kNull;
  if (!object.is_object()) return kNull;
  const auto found = object.find(key);
  return found == object.end() ? kNull : *found;
}

const Json& arrayOf(const Json& object, std::string_view key) {
  static const Json kEmpty = Json::array();
  const Json& value = member(object, key);
  return value.is_array() ? value : kEmpty;
}

int asInt(const Json& value, int fallback) {
  using Limits = std::numeric_limits<int>;
  const double number = asNumber(value, fallback);
  // The range is tested before the cast, since casting a double that no int can hold is undefined.
  // Fractions are cut towards zero: 2.9 gives 2, while 3e9 gives the fallback.
  return number >= Limits::min() && number <= Limits::max() ? static_cast<int>(number) : fallback;
}

double asNumber(const Json& value, double fallback) { return value.is_number() ? value.get<double>() : fallback; }

bool asBool(const Json& value, bool fallback) { return value.is_boolean() ? value.get<bool>() : fallback; }

std::string asText(const Json& value, std::string_view fallback) {
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

}  // namespace tessara
