#pragma once

#include "core/menu/menu_manager.h"

namespace tessara {

// The bar that fills at launch, and then opens the screen that GameConstants::loadScreen asks for.
class UILoadingBarHandler : public MenuPanel {
 public:
  Ref<Node> progressBar, titleObject;
  Ref<Slider> progressBarSlider;
  float progressTime = 7, initialSliderValue = 0.05f;

  void OnInitialise(MenuManager& manager) override;
  void OnEnterAnimation();
  void OnExitAnimation();

 private:
  void Route();
};

// Shows the next tip each time its node is shown.
class UITipsHandler : public Component {
 public:
  static constexpr int tipsMaxCount = 17;
  Ref<Text> tipsText;

 private:
  void onEnable() override;
};

}  // namespace tessara
