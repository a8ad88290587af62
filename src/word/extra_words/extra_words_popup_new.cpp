/*
 * Fills and refreshes the list of extra words. Each found word becomes a button in the list, and
 * each opening recomputes the progress, scrolls to the end and goes straight to the reward when
 * enough words have been found. The count comes from the stored game constants, while the
 * empty-list text depends on the words held by the word screen.
 */
#include "word/extra_words/extra_words_popup_new.h"

#include "engine/prelude.h"
#include "engine/ui/layout.h"
#include "word/dictionary/wordnik_manager.h"
#include "word/extra_words/extra_word_reward_ui.h"
#include "word/screen/word_gui.h"

namespace tessara {

void ExtraWordButton::UpdateStatus(const std::string& word) { wordString->setText(word); }

void ExtraWordButton::Click() {
  WordGui& gui = *WordGui::instance;
  // The dictionary gets the word's place in the list, so the index is set before it opens.
  gui.wordnickExtra->counter = node().siblingIndex();
  gui.ShowHideDictionaryExtraWords(true);
  gui.ToggleGamePlayPanel(false);
}

void ExtraWordsPopupNew::onEnable() {
  closeButtonObject->setActive(true);
  UpdateProgress();
  ScrollToNewestWord();
  if (GameConstants::ExtraWordsFoundCount < kExtraWordsPerGift) return;
  mainPanel->setActive(true);
  rewardsPopup->ShowRandomReward();
  noExtraWordText->setActive(false);
}

void ExtraWordsPopupNew::ScrollToNewestWord() {
  constexpr int kWordsInView = 6;
  Layout& twoRows = listContainer->require<Layout>();
  // Two rows, rounded up: 7 words give 8 / 2 = 4 columns, and 6 or fewer keep 3.
  twoRows.columns = std::max(kWordsInView, listContainer->childCount() + 1) / 2;
  twoRows.rebuild();
  // Far past the end: the scroll view brings it back to the last column.
  if (listContainer->childCount() > kWordsInView) listContainer->position.x -= 4000;
}

void ExtraWordsPopupNew::AddExtraWord(const std::string& word) {
  listContainer->instantiate("Word " + word, wordButton).require<ExtraWordButton>().UpdateStatus(word);
  WordGui::instance->UpdateExtraWordsCount(true);
}

void ExtraWordsPopupNew::UpdateProgress() {
  // Clamped, so that a surplus such as 13 still shows 10 / 10 and leaves the gift button enabled.
  const int count = std::clamp<int>(GameConstants::ExtraWordsFoundCount, 0, kExtraWordsPerGift);
  progressSlider->setValue(count);
  progressText->setText(fmt::format("{} / {}", count, kExtraWordsPerGift));
  gift->setInteractable(count == kExtraWordsPerGift);
  noExtraWordText->setActive(WordGui::instance->extraWords.empty());
}

}  // namespace tessara
