#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tessara {

using Json = nlohmann::ordered_json;

// Outside data is read through these, which never throw: what is absent or of the wrong type gives the fallback.

// Null when the text is not JSON, or is nested absurdly deep.
Json parseJson(std::string_view text);
// Compact text; invalid UTF-8 is replaced, not thrown at.
std::string writeJson(const Json& value, int indent = -1);

// Null when `object` is no object or lacks the key.
const Json& member(const Json& object, std::string_view key);
// An empty array when the member is not an array.
const Json& arrayOf(const Json& object, std::string_view key);
int asInt(const Json& value, int fallback = 0);
double asNumber(const Json& value, double fallback = 0);
bool asBool(const Json& value, bool fallback = false);
std::string asText(const Json& value, std::string_view fallback = "");

inline int intOf(const Json& object, std::string_view key, int fallback = 0) {
  return asInt(member(object, key), fallback);
}
inline double numberOf(const Json& object, std::string_view key, double fallback = 0) {
  return asNumber(member(object, key), fallback);
}
inline bool boolOf(const Json& object, std::string_view key, bool fallback = false) {
  return asBool(member(object, key), fallback);
}
inline std::string textOf(const Json& object, std::string_view key, std::string_view fallback = "") {
  return asText(member(object, key), fallback);
}

}  // namespace tessara
