#pragma once

#include "engine/fwd.h"

namespace tessara {

// The panel that shows, explains and sells the piggy bank.
class UIPiggyBankHandler : public Component {
 public:
  Ref<Node> piggyPanel, piggyInfoPanel, storeFailedPopup, loadingPanel, youReceivedPopup, buyButtonAlert;
  Ref<Node> tickTarget1, tickTarget2, rayObject, gemIndicatorMark, gemIndicatorMarkMinValue;
  Ref<Slider> progressSlider;
  Ref<Image> pigImage1, pigFullNewImage1;
  Ref<Button> buyButton;
  Ref<Text> currentGemsText, receivedGemsText, atLeastGemsText, infoDescriptionTextElement, saveAtLeastTextElement;
  Ref<Text> barMinTextElement, barMaxTextElement, piggyTitle1Element, piggyTitle2Element;

  void OnInitialise() { setActive(false); }
  void OnEnterAnimation();
  void OnExitAnimation();
  void ShowHideInfoPanel(bool show);
  // The buy button.
  void ActiveLoading();
  void OkayOnGemsReceived();
  void OnClickOkayStoreFailPanel();
  void OnClickCloseButton();

 private:
  void UpdatePiggy();
  void UpdateTexts(int gems, int min, int max);
  // Shows one of the panel's faces, or none.
  void ShowFace(const Ref<Node>& face);
  void ShowBuyButtonAlert(bool show);
  void PiggyIAPCallback(bool success, int gems);
  void Leave(const char* tap);
};

// Closed at first.
UIPiggyBankHandler& buildPiggyBankPanel(Node& parent);

}  // namespace tessara
