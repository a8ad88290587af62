/*
 * Loads the bonus words into a function-local static, so the resource is parsed once and callers
 * share one set.
 */
#include "word/game/bonus_words.h"

#include "engine/base/strings.h"
#include "engine/io/resources.h"
#include "word/format/level_list.h"

namespace tessara {

const std::unordered_set<std::string>& bonusWords() {
  static const std::unordered_set<std::string> words = [] {
    const auto lines = linesOf(resources().require(kBonusWords));
    return std::unordered_set(lines.begin(), lines.end());
  }();
  return words;
}

}  // namespace tessara
