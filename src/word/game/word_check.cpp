// What becomes of the selected letters: an answer, an extra word or a wrong word.
#include <algorithm>

#include "analytics/analytics_handler.h"
#include "core/audio/sound_manager.h"
#include "core/effects/effect_manager.h"
#include "core/framework/timer.h"
#include "core/state/game_constants.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "rewards/quests/quest_manager.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/board/word_hexa_obj.h"
#include "word/boosters/booster_manager.h"
#include "word/dictionary/wordnik_manager.h"
#include "word/extra_words/extra_word_particle.h"
#include "word/extra_words/extra_words_popup_new.h"
#include "word/game/bonus_words.h"
#include "word/game/game_manager_word.h"
#include "word/game/text_show_effect.h"
#include "word/grid/show_word_selected.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

void playSound(const char* id) { SoundManager::Instance()->SoundPlayOneShot(id); }

// One word can raise two counters: "GAME" counts for its E and for its four letters, "TEA" for its
// E alone. Only a capital E matches.
void countAnswer(const std::string& word) {
  if (contains(word, "E")) GameConstants::WordsWithLetterECount += 1;
  if (word.size() == 4) GameConstants::WordsWith4LetterCount += 1;
  if (word.size() == 5) GameConstants::WordsWith5LetterCount += 1;
  if (word.size() == 6) GameConstants::WordsWith6LetterCount += 1;
}

void countExtraWordForQuests(const std::string& word) {
  using enum QuestManager::AllQuests;
  const std::pair<QuestManager::AllQuests, bool> quests[] = {{FIND_WORDS, true},
                                                             {FIND_EXTRA_WORDS, true},
                                                             {FIND_WORDS_WITH_ALPHABET_A, contains(word, "E")},
                                                             {FIND_WORD_WITH_4_ALPHABETS_ONLY, word.size() == 4},
                                                             {FIND_WORD_WITH_5_ALPHABETS_ONLY, word.size() == 5},
                                                             {FIND_WORD_WITH_6_ALPHABETS_ONLY, word.size() == 6}};
  // Each quest that fits moves by one, so "TREE" advances four of them and "CAT" just the first
  // two.
  for (const auto& [quest, counts] : quests)
    if (counts) QuestManager::AddProgressForTask(quest, 1);
}

bool holds(const Words& words, const std::string& word) { return std::ranges::find(words, word) != words.end(); }

}  // namespace

// Runs once per cell, and lastkey marks the call that ends the word. With the finger still down,
// that call only tells whether the letters are an answer; a booster's also accepts it. To have the
// word judged on release, FingerDown must already be false, and then the cell is not read and the
// result is false even for a right answer.
bool GameManagerWord::ShowWord(WordHexaObj* wordHexa, bool useBooster, bool lastkey) {
  const bool selecting = FingerDown || useBooster;
  // Cells are compared, not letters: passing over one cell twice adds nothing, while two cells
  // with the same letter both count.
  if (selecting && std::ranges::count(wordsHexaSelected, Ref<WordHexaObj>(wordHexa)) == 0) {
    selectedWord += wordHexa->GetWord();
    wordsHexaSelected.emplace_back(wordHexa);
  }
  if (!lastkey) return false;
  wordStrip->ShowWord(selectedWord);
  if (!selecting) return checkReleasedWord(), false;
  const bool isAnswer = IsWordInLevel();
  if (useBooster && isAnswer) acceptWord(true);
  return isAnswer;
}

// The word is spelled anew from the remaining cells, since the removed one may stand anywhere in
// it: C, A, T without the A leaves "CT".
void GameManagerWord::RemoveWord(WordHexaObj& wordHexa) {
  std::erase(wordsHexaSelected, Ref<WordHexaObj>(wordHexa));
  selectedWord.clear();
  for (const auto& cell : wordsHexaSelected) selectedWord += cell->GetWord();
  wordStrip->ShowWord(selectedWord);
}

void GameManagerWord::clearSelection() {
  wordsHexaSelected.clear();
  selectedWord.clear();
}

// Completed words don't match, so spelling a found answer again falls through to the extra and
// wrong word checks. Without a current layer nothing matches.
bool GameManagerWord::IsWordInLevel() const {
  const auto& layer = board->currentWordHexaLayer;
  return layer && std::ranges::any_of(layer->GetWordData(), [this](const auto& data) {
           return !data->completed && data->word == selectedWord;
         });
}

bool GameManagerWord::IsExtraWord(const std::string& word) { return bonusWords().contains(word); }

void GameManagerWord::checkReleasedWord() {
  // Answers are tested first, so a word that is also in the bonus list counts as an answer while
  // it is still open.
  if (IsWordInLevel()) return acceptWord(false);
  WordGui& gui = *WordGui::instance;
  // A repeated extra word brings a notice and keeps the run of correct answers, while an unknown
  // word ends the run. On level 1 an extra word does neither and earns nothing.
  if (holds(gui.extraWords, selectedWord))
    gui.alreadyFoundExtraNotification->setActive(true);
  else if (!IsExtraWord(selectedWord))
    gui.correctAnsWithoutFail = 0;
  else if (GameConstants::NormalLevel != 1)
    acceptExtraWord();
  // Even an accepted extra word ends here, because its cells stay on the board and must be
  // deselected. It has to come last, as it empties selectedWord.
  SelectedWrongWord();
}

void GameManagerWord::SelectedWrongWord() {
  playSound("word_wrong");
  for (const auto& cell : wordsHexaSelected) cell->SetSelected(false, true);
  clearSelection();
  // The word is read when the timer fires: normally it is empty and the strip fades, but letters
  // selected in the meantime are shown instead.
  Timer::Schedule(*this, 0.02f, [this] { wordStrip->ShowWord(selectedWord); });
}

// Does the bookkeeping at once and leaves the flight of the letters to sendWordToAnswers a moment
// later. The selection must survive until then, so it is not cleared here, and the boosters and
// the layer are locked meanwhile.
void GameManagerWord::acceptWord(bool useBooster) {
  ++currentLevelData->foundWordCount;
  UpdateWordCountText();
  // Words solved by a booster don't lengthen the run of correct answers.
  if (!useBooster) ++WordGui::instance->correctAnsWithoutFail;
  WordGui::instance->ShowCompliment();
  BoosterManager::Instance()->VisibleButtonBooster(false);
  const bool retargeted = retargetBorrowedCells();
  // Other words have lost cells to this one, and must be laid out again.
  if (retargeted) Timer::Schedule(*this, 1, [] { BoosterManager::Instance()->OnEventBoosterShuffle(true); });
  countAnswer(selectedWord);
  currentLevelData->FoundWord(selectedWord);
  analytics().LogFirebaseEvent_WordFound(toLower(selectedWord));
  // An earlier unlock of the booster bar may still be pending, so the layer itself is held until it is playable.
  board->currentWordHexaLayer->FinishAnimation = false;
  Timer::Schedule(*this, useBooster ? 0.1f : 0.02f, [this, retargeted] { sendWordToAnswers(retargeted); });
}

// When the word was spelled through other words' cells, aims those at this word's tiles.
bool GameManagerWord::retargetBorrowedCells() {
  // The word must have its own cells in wordsHexaLayer, or at() throws.
  const Cells& own = wordsHexaLayer->at(selectedWord);
  // A cell is borrowed when its key word differs from that of the answer's own cells. If CAT is
  // spelled with its own C and A but the T of TEN, that T is borrowed.
  const auto borrowed = [&](const auto& cell) { return cell->GetKeyWord() != own[0]->GetKeyWord(); };
  if (std::ranges::none_of(wordsHexaSelected, borrowed)) return false;
  // Read them all first: an own cell may be among the selected, at another place in the word.
  std::vector<Ref<WordHintTile>> targets;
  for (const auto& cell : own) targets.push_back(cell->Target);
  // The place in the selection decides the tile: the third selected cell gets the third letter's
  // tile, whichever word it came from.
  for (int i = 0; i < countOf(wordsHexaSelected); ++i) wordsHexaSelected[i]->Target = at(targets, i);
  return true;
}

void GameManagerWord::sendWordToAnswers(bool retargeted) {
  GameConstants::UniqueWordsFoundCount += 1;
  playSound("word_correct");
  ListInDictionary(selectedWord);  // before the level can end, whose panel offers the dictionary
  WordHexaContainer& layer = *board->currentWordHexaLayer;
  // The cells must leave the layer before IsCleared is asked below, or the last word would not
  // count as clearing it.
  for (const auto& cell : wordsHexaSelected) {
    cell->DestroyWord();
    layer.RemoveWordHexaFound(*cell);
  }
  // After a shuffle or a change of layer, it is their end that opens play again.
  const bool playGoesOn = !retargeted && !layer.IsCleared();
  layer.FinishAnimation = playGoesOn;
  // The selection is cleared by the time this runs, so the strip fades, unless the player has
  // already begun another word.
  Timer::Schedule(*this, 0.3f, [this, playGoesOn] {
    wordStrip->ShowWord(selectedWord);
    EnableDictionary();
    if (playGoesOn) BoosterManager::Instance()->VisibleButtonBooster(true);
  });
  EffectManager::Instance()->HideAllArrowDirection();
  TextShowEffect::Instance()->ShowTextEffect(textEffectIndex++);

  WordGui& gui = *WordGui::instance;
  gui.TutorialGotIt(2);
  gui.TutorialGotIt(1);
  gui.HasTutorial(2);
  Timer::Schedule(*this, 0.9f, [] { WordGui::instance->HasTutorial(4); });
  // Comes last because the steps above still need the word and its cells.
  clearSelection();
}

// Each word is listed once. Without a WordGui this does nothing, so answer slots can be set up in
// a scene that has none.
void GameManagerWord::ListInDictionary(const std::string& word) {
  if (auto& gui = WordGui::instance; gui && !holds(gui->wordnick->word, word)) gui->wordnick->word.push_back(word);
}

void GameManagerWord::EnableDictionary() {
  if (auto& gui = WordGui::instance) gui->wordnikButton->setInteractable(true);
}

// Sound, quests and analytics stay out of collectExtraWord, which the cheat shares. The selection
// is left for checkReleasedWord to clear.
void GameManagerWord::acceptExtraWord() {
  WordGui::instance->HasTutorial(6);
  playSound("word_extra");
  collectExtraWord();
  countExtraWordForQuests(selectedWord);
  analytics().LogFirebaseEvent_ExtraWordFound(toLower(selectedWord));
  SaveData();
}

void GameManagerWord::collectExtraWord() {
  WordGui& gui = *WordGui::instance;
  gui.extraWordsButton->setActive(true);
  gui.extraWordParticleFly->SendParticleToEnd(selectedWord);
  // This entry makes the same word count as already found next time.
  gui.extraWords.push_back(selectedWord);
  gui.extraWordsPopupNew->AddExtraWord(selectedWord);
  gui.SaveExtraWordForLevel(selectedWord, false);
  GameConstants::ExtraWordsFoundCount += 1;
}

void GameManagerWord::ExtraWordCheat() {
  // The player's own letters are put aside and restored, so a selection in progress survives the
  // cheat.
  const std::string held = std::exchange(selectedWord, "Extra");
  collectExtraWord();
  selectedWord = held;
}

}  // namespace tessara
