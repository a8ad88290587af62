#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

struct Product;

// The shop, in the scene "Store". (Store itself is the engine's key-value store.)
class StoreScreen : public Component {
 public:
  static inline Ref<StoreScreen> instance;

  Ref<Node> storeHandler1, storeHandler2;  // the first offers, and all of them
  Ref<Node> store2RectTransform, canvasGroupObject, loadingObject, backButtonObject, noInternetStoreObject;
  Ref<Node> youReceivedPopup;
  Ref<Image> receivedPicture;
  Ref<Text> gemTextElement, receivedName, receivedCoinsText;

  void OnClickBuy(const Product& product);
  void OnClickMoreOffer();
  void OnClickOkayNoInternetObject();
  void ExitStore();

 private:
  void onCreate() override;
  void ShowPage(const char* panelName);
  void OnPurchaseEnded(const Product& product, bool didSucceed);
  static void OnEnableGemParticle(const Product& product);

  std::string storePanelName, buttonName;
  bool closing = false;
};

}  // namespace tessara
