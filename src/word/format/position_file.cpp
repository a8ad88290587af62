/*
 * Reads, writes and checks stored boards. The nested format is handled one level at a time:
 * readStringList opens a list of strings, and each string is parsed again by the next step. The
 * checks replay the layout against the template and the level's words, cut into layers in the same
 * way as when the boards were made, and return the first fault as text.
 */
#include "word/format/position_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/format/json_array.h"
#include "engine/base/errors.h"
#include "word/format/board_template.h"

namespace tessara {
namespace {

bool areNeighbours(int a, int b) {
  const auto& around = boardTemplate()[a].neighbours;
  return std::find(around.begin(), around.end(), b) != around.end();
}

}  // namespace

std::vector<std::string> readStringList(std::string_view text) {
  std::vector<std::string> strings;
  for (const Json& each : JsonArray::FromJson(text)) strings.push_back(asText(each));
  return strings;
}

std::string writeStringList(const std::vector<std::string>& strings) { return JsonArray::ToJson(Json(strings)); }

// Flattens the words into one run of cells. The word borders survive only in keyWord and in the
// order.
BoardVariant readVariant(std::string_view text) {
  BoardVariant variant;
  for (const std::string& word : readStringList(text))
    for (const Json& cell : JsonArray::FromJson(word))
      variant.push_back({intOf(cell, "x"), intOf(cell, "y"), textOf(cell, "letter"), textOf(cell, "keyWord"),
                         intOf(cell, "letterPosition")});
  return variant;
}

std::string writeVariant(const BoardVariant& variant) {
  std::vector<std::string> words;
  Json cells = Json::array();
  for (const WordHexaCell& cell : variant) {
    cells.push_back({{"x", cell.x},
                     {"y", cell.y},
                     {"letter", cell.letter},
                     {"keyWord", cell.keyWord},
                     {"letterPosition", cell.letterPosition}});
    // A word closes when its cells number as many as the letters of keyWord: CAT is written after
    // its third cell. The cells must therefore come word by word and in full. The exchange leaves
    // an empty array for the next word.
    if (cells.size() == cell.keyWord.size()) words.push_back(JsonArray::ToJson(std::exchange(cells, Json::array())));
  }
  return writeStringList(words);
}

std::string faultInVariant(const BoardVariant& variant, const Words& layer) {
  // Comes first because the loops below advance the cell iterator once for each letter without
  // testing for the end.
  if (countOf(variant) != letterCount(layer)) return "it has the wrong number of letters";
  std::set<int> taken;
  auto cell = variant.begin();
  for (const std::string& word : layer) {
    // Starts afresh for each word: letters within a word must touch, but the next word may begin
    // anywhere.
    int previous = -1;
    for (char letter : word) {
      const int index = templateIndexOf(cell->x, cell->y);
      if (cell->keyWord != word || cell->letter != std::string(1, letter)) return word + " is misspelt";
      // The set spans all words of the layer, so two words cannot share a cell.
      if (index < 0 || !taken.insert(index).second) return word + " is on a missing or taken cell";
      if (previous >= 0 && !areNeighbours(previous, index)) return word + " is not a path of neighbours";
      previous = index;
      ++cell;
    }
  }
  return "";
}

std::string faultInPositionFile(std::string_view text, const Words& level) {
  const auto layers = cutIntoLayers(level);
  const auto layerStrings = readStringList(text);
  // More layer strings than needed are accepted, and the surplus is not looked at.
  if (layerStrings.size() < layers.size()) return "a layer has no boards";
  for (int i = 0; i < countOf(layers); ++i) {
    const auto variants = readStringList(layerStrings[i]);
    if (countOf(variants) < TOTAL_SHUFFLE_GIRD_ONE_LEVEL) return fmt::format("layer {} has too few variants", i);
    // Variants beyond the required number are checked too, so one bad extra board fails the file.
    for (const std::string& variant : variants)
      if (auto fault = faultInVariant(readVariant(variant), layers[i]); !fault.empty())
        return fmt::format("layer {}: {}", i, fault);
  }
  return "";
}

}  // namespace tessara
