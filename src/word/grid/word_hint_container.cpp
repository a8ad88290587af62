/*
 * Fills one answer's slot from its record, a tile per letter, and restores what was already hinted
 * or found. A completed word is also listed in the dictionary.
 */
#include "word/grid/word_hint_container.h"

#include "core/framework/template_container.h"
#include "engine/ui/layout.h"
#include "word/game/game_manager_word.h"
#include "word/grid/word_hint_tile.h"

namespace tessara {

void WordHintContainer::SetUp(const WordData& wordData) {
  wordFull = wordData.word;
  for (int i = 0; i < countOf(wordFull); ++i) {
    auto& tile = node().instantiate("Tile", TemplateContainer::Instance()->wordHintTile).require<WordHintTile>();
    // With hintShow at 2, tiles 0 and 1 start out hinted.
    tile.SetUp(wordFull.substr(i, 1), i < wordData.hintShow);
    if (wordData.completed) tile.VisibleWord(true, true);
    wordHintTilesInGame.emplace_back(tile);
  }
  // Five letters at spacing 6 take (6 + 60) * 5 = 330.
  node().size.x = (horizontal->spacing.x + GameManagerWord::SIZE_WORD_HINT_TILE) * countOf(wordFull);
  if (!wordData.completed) return;
  GameManagerWord::ListInDictionary(wordFull);
  GameManagerWord::EnableDictionary();
}

void WordHintContainer::ShowHint(int position) { GetWordHintTile(position).ShowHintWord(); }

}  // namespace tessara
