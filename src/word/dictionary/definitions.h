#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessara {

// What a request asks for, and so all that a card shows, however many the reply holds.
inline constexpr int kMostDefinitions = 20;
// Twenty definitions take a few kilobytes; a reply beyond this is not read.
inline constexpr std::size_t kMostDefinitionBytes = 256 << 10;
inline constexpr std::string_view kNoDefinitions = "Could not fetch meaning... Please try later!";

// Where the dictionary service gives a word's definitions. It holds the key, so it is never logged.
std::string definitionsAddress(std::string_view word);
// A card's numbered definitions, without markup, from the service's reply; kNoDefinitions when it holds none.
std::string definitionsText(std::string_view reply);

}  // namespace tessara
