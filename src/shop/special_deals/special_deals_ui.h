#pragma once

#include <array>
#include <string>

#include "engine/fwd.h"

namespace tessara {

struct Product;

// The special-deal screen, in the scene "SpecialDeal": the current deal's two parts and its countdown.
class SpecialDealsUI : public Component {
 public:
  static inline Ref<SpecialDealsUI> instance;

  // Makes the card of a part, which calls OnClickBuy unless it is `bought`.
  std::function<Node&(int deal, int part, bool bought)> buildPart;
  Ref<Node> canvasGroup, confirmationPanel, storeWaitPopup, noInternetStoreObject, backButtonObject;
  Ref<Image> confirmationPicture;
  Ref<Text> confirmationText, dealsTimerText, gemText;

  // Deals count from 1, parts from 1 to 2.
  void OnClickBuy(int deal, int part);
  void OnClickOkayNoInternetObject();
  void Exit();

 private:
  void onCreate() override { instance = this; }
  void onFirstFrame() override;
  void onFrame() override;
  void ShowDeals();
  void OnPurchaseEnded(const Product& product, bool didSucceed);

  std::string currectImpressionPara, currectButtonPara;
  bool closing = false;
};

// The deal buttons of the room and of the word screen, whichever are there.
void showDealButtons(bool show);

// A test screen: the chain's countdown, and a way to the deal screen.
class Demo : public Component {
 public:
  Ref<Text> timerText;
  void ShowDeals();

 private:
  void onFrame() override;
};

}  // namespace tessara
