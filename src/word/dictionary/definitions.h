#pragma once

#include <string>
#include <string_view>

namespace tessara {

inline constexpr std::string_view kNoDefinitions = "Could not fetch meaning... Please try later!";

// Where the dictionary service gives a word's definitions. It holds the key, so it is never logged.
std::string definitionsAddress(std::string_view word);
// A card's numbered definitions, without markup, from the service's reply; kNoDefinitions when it holds none.
std::string definitionsText(std::string_view reply);

}  // namespace tessara
