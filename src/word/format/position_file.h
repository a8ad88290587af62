// A level-position file is a list of layer strings; a layer string is a list of variant strings; a variant string is a
// list of word strings; and a word string is a list of cells. Each is a JsonArray text, held as a string in the next.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "word/format/word_file.h"

namespace tessara {

inline constexpr int TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 10;  // variants stored for each layer

// One placed letter.
struct WordHexaCell {
  int x = 0;
  int y = 0;
  std::string letter;
  std::string keyWord;     // the answer it belongs to
  int letterPosition = 0;  // the cell's index in the template
};

// One arrangement of a layer: its letters, word after word.
using BoardVariant = std::vector<WordHexaCell>;

// The file and its layer strings. What is malformed reads as empty.
std::vector<std::string> readStringList(std::string_view text);
std::string writeStringList(const std::vector<std::string>& strings);
BoardVariant readVariant(std::string_view text);
std::string writeVariant(const BoardVariant& variant);

// Why these words could not be traced on it; empty when they can.
std::string faultInVariant(const BoardVariant& variant, const Words& layer);
std::string faultInPositionFile(std::string_view text, const Words& level);

inline std::string positionFileName(const std::string& wordFileName) { return wordFileName + "_Position.json"; }

}  // namespace tessara
