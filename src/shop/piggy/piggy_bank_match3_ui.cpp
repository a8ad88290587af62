/*
 * Plays a won level's gain once, on the component's first frame: it sets the texts, flies one gem
 * in and then starts the clip that suits the found words and the state of the bank. A timer
 * started alongside hides the node and hands over to the word screen's end screen, so its delays
 * have to outlast the clips defined in piggy_scenes.cpp.
 */
#include "shop/piggy/piggy_bank_match3_ui.h"

#include "analytics/config/firebase_remote_config_handler.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "shop/piggy/piggy_bank_manager.h"
#include "word/dictionary/wordnik_manager.h"
#include "word/screen/word_gui.h"

namespace tessara {

void PiggyBankMatch3UI::onFirstFrame() {
  using G = GameConstants;
  const int max = G::PiggyMaxValue(), totalGem = std::clamp(G::GemsPiggyBank.get(), 0, max);
  // With 130 gems now and 90 at the last showing, the gain is 40. The older count is clamped to
  // the present one, so a bank that has shrunk since shows +0 and not a negative gain.
  const int changeInGem = totalGem - std::clamp(G::LastGemsPiggyBank.get(), 0, totalGem);
  const int count = countOf(WordGui::instance->wordnick->word) + countOf(WordGui::instance->extraWords);
  const bool full = totalGem >= max;
  G::LastGemsPiggyBank = totalGem;

  piggyImage->picture =
      full ? PiggyBankManager::Instance->GetPiggyFullNewSprite() : PiggyBankManager::Instance->GetPiggySprite();
  gemsText->setNumber(totalGem);
  piggyChangInGemText->setText(fmt::format("+{}", changeInGem));
  piggyChangInGemText->setActive(!full);
  rayBurst->setActive(!full);
  fullTextObject->setActive(full);
  readyToCollect->setActive(
      full || (totalGem >= G::PiggyMinValue() && FirebaseRemoteConfigHandler::ShowPiggyReadyToCollectOnMinValue()));
  bookRect->setActive(count > 0);
  ShowFoundWords(count);

  tween::move(*gem1, gem1End, distance(gem1->position, gem1End) / 15000).ease(Ease::Linear).onComplete(this, [=, this] {
    PlayAnimation(count, full);
  });
  after(full ? (count > 0 ? 2.6 : 1.9) : (count > 0 ? 4.0 : 2.8), [this] { HidePiggy(); });
}

void PiggyBankMatch3UI::PlayAnimation(int count, bool full) {
  gem1->setActive(false);
  if (count <= 0) return piggyAnimatior->play(full ? "piggygemnomovesfull" : "piggygemonly");
  piggyAnimatior->play(full ? "piggygemfull" : "PiggyCollectGems");
  // The number runs down while the book's gems fly: the delay of 0.65 equals the start time that
  // defineFillAnimations gives their stream.
  tween::value(this, static_cast<float>(count), 0, 0.7f, [this](float left) {
    ShowFoundWords(static_cast<int>(left));
  }).delay(0.65f);
}

void PiggyBankMatch3UI::ShowFoundWords(int count) {
  foundWordTextElement->setText(fmt::format("FOUND WORDS : {}", count));
}

void PiggyBankMatch3UI::HidePiggy() {
  setActive(false);
  WordGui::instance->ActiveEndScreen_func(false);
}

}  // namespace tessara
