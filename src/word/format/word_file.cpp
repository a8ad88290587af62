/*
 * Reads, writes and checks a level's words, and cuts them into board layers. The cut depends only
 * on the order and lengths of the words, so the code that makes, checks and plays boards gets the
 * same layers from the same list.
 */
#include "word/format/word_file.h"

#include <algorithm>
#include <set>

#include "engine/base/errors.h"
#include "engine/base/strings.h"

namespace tessara {

WordFile readWordFile(std::string_view text) {
  Words lines = split(text, '\n');
  WordFile file;
  for (int i = 0; i < countOf(lines); ++i) {
    if (i == 0) {
      file.levelName = lines[i];
      continue;
    }
    // Removes white space inside a line as well as at its ends, including the carriage return of a
    // Windows line break. Lines left empty are skipped.
    std::erase_if(lines[i], [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    if (!lines[i].empty()) file.words.push_back(lines[i]);
  }
  return file;
}

std::string themeTerm(std::string_view levelName) { return "theme/" + std::string(levelName); }

std::string writeWordFile(const WordFile& file) { return file.levelName + "\n" + join(file.words, "\n") + "\n"; }

std::string faultInWords(const Words& words) {
  if (words.empty()) return "it has no words";
  std::set<std::string> seen;
  for (const std::string& word : words) {
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
      return word + " is not in the letters A to Z";
    if (countOf(word) > MAX_WORD_ON_ONE_WORD_HEXA_CONTAINER) return word + " is longer than a layer";
    if (!seen.insert(word).second) return word + " is repeated";
  }
  return "";
}

// Greedy, and never reorders. With 12, 12 and 8 letters, the third word would make 32, so it opens
// a second layer, while a total of exactly 30 still fits. Expects no word longer than a layer,
// which faultInWords checks.
std::vector<Words> cutIntoLayers(const Words& words) {
  std::vector<Words> layers;
  Words layer;
  for (const std::string& word : words) {
    if (letterCount(layer) + countOf(word) > MAX_WORD_ON_ONE_WORD_HEXA_CONTAINER)
      layers.push_back(std::exchange(layer, {}));
    layer.push_back(word);
  }
  if (!layer.empty()) layers.push_back(layer);
  return layers;
}

int letterCount(const Words& words) {
  int count = 0;
  for (const std::string& word : words) count += countOf(word);
  return count;
}

}  // namespace tessara
