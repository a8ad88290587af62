/*
 * Shows one word of a list at a time and fetches its definitions when no good card is kept. Open
 * and Step both lead to GetDictionary, which shows a kept card or starts GetRequest; stepping
 * stays blocked until that request is done. The two subclasses supply the list, the starting word
 * and the way to close.
 */
#include "word/dictionary/wordnik_manager.h"

#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/io/web.h"
#include "engine/prelude.h"
#include "word/dictionary/definitions.h"
#include "word/screen/word_gui.h"

namespace tessara {

void WordCard::Fill(const std::string& text) {
  txt->setText(text);
  // The height is measured after the text is set, since it depends on it.
  txt->node().size.y = txt->preferredSize().y;
  // A reply without definitions gives this same text, so such a word is also fetched again.
  notFetched = text == kNoDefinitions;
  setActive(true);
}

void DictionaryPanel::Open() {
  // This comes before GetDictionary, which may start a request that shows the spinner again.
  fetching->setActive(false);
  // GetDictionary calls word.substr(1), which throws on an empty string, so empty words must go
  // first.
  std::erase(Words(), "");
  GetDictionary(counter);
  analytics().LogFirebaseEvent_Impression("dictionary.panel");
  UpdatePrevNextButtons();
}

void DictionaryPanel::ExitWord() {
  // The tap is reported only while the panel is up, but Close runs either way.
  if (activeSelf()) {
    analytics().LogFirebaseEvent_ButtonTap("close");
    AudioManager::PlayOneShot(Sound::CrossButton);
    analytics().LogFirebaseEvent_Impression(ImpressionUnderneath());
  }
  Close();
}

void DictionaryPanel::Step(int by, const std::string& tap) {
  if (!canGetNewWord) return;
  analytics().LogFirebaseEvent_ButtonTap(tap);
  AudioManager::PlayOneShot(Sound::BUTTON);
  counter = std::clamp(counter + by, 0, countOf(Words()) - 1);
  UpdatePrevNextButtons();
  GetDictionary(counter);
}

void DictionaryPanel::UpdatePrevNextButtons() {
  const int count = countOf(Words());
  // The counter starts at 0 and the label at 1: counter 2 of 5 words reads "3/5", with both arrows
  // shown.
  counterText->setText(fmt::format("{}/{}", counter + 1, count));
  prevButton->setActive(counter > 0);
  nextButton->setActive(counter < count - 1);
}

void DictionaryPanel::AllowStepping(bool allowed) {
  canGetNewWord = allowed;
  prevButton->setInteractable(allowed);
  nextButton->setInteractable(allowed);
}

WordCard* DictionaryPanel::CardOf(const std::string& word) const {
  const auto found = std::ranges::find_if(cardObjects, [&](const auto& each) { return each->word == word; });
  return found == cardObjects.end() ? nullptr : found->get();
}

void DictionaryPanel::GetDictionary(int index) {
  if (index < 0 || index >= countOf(Words())) return;
  const std::string word = Words()[index];
  currentWord->setText(toUpper(word.substr(0, 1)) + toLower(word.substr(1)));
  const WordCard* known = CardOf(word);
  // A card with the failure message does not count as cached: it is hidden and its word requested
  // again.
  const bool cached = known && !known->notFetched;
  for (const auto& each : cardObjects) each->setActive(cached && each.get() == known);
  AllowStepping(cached);
  if (!cached) start(GetRequest(word));
}

// The word is taken by value because the coroutine needs it after the wait, when the caller's
// string is gone.
Routine DictionaryPanel::GetRequest(std::string word) {
  fetching->setActive(true);
  const WebRequest request = web().get(definitionsAddress(word), 30, kMostDefinitionBytes);
  co_await until([&] { return request.done(); });
  fetching->setActive(false);
  AllowStepping(true);
  const WebResponse& response = request.response();
  // A network error leaves no new card, so the word is simply requested again when next shown.
  // Stepping was allowed again above, so the player is not stuck here.
  if (!response.networkError.empty()) co_return;

  // A card that failed before is refilled in place, which keeps one card to a word.
  WordCard* shown = CardOf(word);
  if (!shown) {
    shown = &container->instantiate("Card", card).require<WordCard>();
    shown->word = word;
    cardObjects.push_back(shown);
  }
  shown->Fill(response.ok() ? definitionsText(response.body) : std::string(kNoDefinitions));
}

void WordnikManager::onEnable() {
  // With no words this gives -1: GetDictionary then returns at once, the label reads "0/0" and
  // both arrows are hidden.
  counter = countOf(word) - 1;
  Open();
}

std::string WordnikManager::ImpressionUnderneath() const {
  const WordGui& gui = *WordGui::instance;
  if (!gui.gameOver) return "panel";
  return gui.losePanel->activeInHierarchy() ? "lose.panel" : "win.panel";
}

void WordnikManager::Close() { WordGui::instance->ShowHideDictionary(false); }

void WordnikManagerExtraWords::onEnable() {
  analytics().LogFirebaseEvent_ButtonTap("dictionary");
  Open();
}

std::vector<std::string>& WordnikManagerExtraWords::Words() { return WordGui::instance->extraWords; }

void WordnikManagerExtraWords::Close() { WordGui::instance->ShowHideDictionaryExtraWords(false); }

}  // namespace tessara
