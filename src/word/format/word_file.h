#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessara {

using Words = std::vector<std::string>;

inline constexpr int MAX_WORD_ON_ONE_WORD_HEXA_CONTAINER = 30;  // letters on one board layer

// A level's word file: its name on the first line, then one answer a line.
struct WordFile {
  std::string levelName;
  Words words;
};

// A level's name is its theme, and the name of its term too: "theme/Under the Sea".
std::string themeTerm(std::string_view levelName);

WordFile readWordFile(std::string_view text);
std::string writeWordFile(const WordFile& file);
// Why a level with these answers could not be played to its end; empty when it can.
std::string faultInWords(const Words& words);

// Consecutive words, as many to a layer as its letter budget holds.
std::vector<Words> cutIntoLayers(const Words& words);
int letterCount(const Words& words);

}  // namespace tessara
