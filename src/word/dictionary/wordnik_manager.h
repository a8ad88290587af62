#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

// The definitions of one word, kept for the rest of the level.
class WordCard : public Component {
 public:
  std::string word;
  Ref<Text> txt;
  bool notFetched = false;  // it holds the failure message, and is fetched again when next shown

  void Fill(const std::string& text);
};

// Browses a list of words, one card at a time, fetching each word's definitions from the dictionary service.
class DictionaryPanel : public Component {
 public:
  Builder card;
  Ref<Node> container, closeButtonObject;
  Ref<Node> fetching;  // shown in the card's place while a request runs
  Ref<Text> currentWord, counterText;
  Ref<Button> nextButton, prevButton;
  int counter = 0;  // the word shown

  void Next() { Step(1, "arrow.right"); }
  void Prev() { Step(-1, "arrow.left"); }
  void ExitWord();

 protected:
  virtual std::vector<std::string>& Words() = 0;
  virtual std::string ImpressionUnderneath() const = 0;
  virtual void Close() = 0;
  void Open();

 private:
  void Step(int by, const std::string& tap);
  void GetDictionary(int index);
  Routine GetRequest(std::string word);
  void UpdatePrevNextButtons();
  void AllowStepping(bool allowed);
  WordCard* CardOf(const std::string& word) const;

  std::vector<Ref<WordCard>> cardObjects;
  bool canGetNewWord = false;
};

// The dictionary of the answers found in this level. It opens at the last one.
class WordnikManager : public DictionaryPanel {
 public:
  std::vector<std::string> word;

 private:
  void onEnable() override;
  std::vector<std::string>& Words() override { return word; }
  std::string ImpressionUnderneath() const override;
  void Close() override;
};

// The dictionary of this level's extra words. It opens at `counter`.
class WordnikManagerExtraWords : public DictionaryPanel {
 private:
  void onEnable() override;
  std::vector<std::string>& Words() override;
  std::string ImpressionUnderneath() const override { return "extra.words.panel"; }
  void Close() override;
};

}  // namespace tessara
