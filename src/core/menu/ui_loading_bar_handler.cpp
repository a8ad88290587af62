/*
 * Runs the launch bar and hands over to the next screen, and separately shows a rotating tip.
 * OnInitialise picks the fill time and keeps the bar hidden; OnEnterAnimation starts a linear
 * tween, and its completion calls OnExitAnimation. From there control goes to the terms panel or
 * through Route to the screen in GameConstants::loadScreen, and advert requests follow.
 */
#include "core/menu/ui_loading_bar_handler.h"

#include "analytics/analytics_handler.h"
#include "core/hub/dont_destroy.h"
#include "core/menu/menu_dialogs.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "core/menu/ui_menu_handler.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "rooms/stories/ui_story_handler.h"
#include "shop/ads/mobile_ad_handler.h"

namespace tessara {

void UILoadingBarHandler::OnInitialise(MenuManager& manager) {
  // Cuts the fill to 2 seconds if LaunchCounter is zero or less, or if NoAdsPurchased is 1.
  if (MobileAdHandler::LaunchCounter <= 0 || GameConstants::NoAdsPurchased == 1) progressTime = 2;
  progressBar->setActive(false);
  progressBarSlider->setValue(initialSliderValue);
  titleObject->setActive(GameConstants::TutorialStep <= 0);
  MenuPanel::OnInitialise(manager);
}

void UILoadingBarHandler::OnEnterAnimation() {
  progressBarSlider->setValue(initialSliderValue);
  progressBar->setActive(true);
  setActive(true);
  tween::value(this, initialSliderValue, 1, progressTime, [this](float value) { progressBarSlider->setValue(value); })
      .ease(Ease::Linear)
      .onComplete(this, [this] { OnExitAnimation(); });
}

void UILoadingBarHandler::OnExitAnimation() {
  setActive(false);
  progressBarSlider->setValue(0);
  progressBar->setActive(false);
  if (UIPermissionHandler::termsOfService != 0)
    canvas().premissonHandler->OnEnterAnimation();
  else
    Route();

  auto& ads = MobileAdHandler::instance;
  // The next screen is already open by now, so a missing advert handler costs nothing but the
  // adverts.
  if (!ads) return;
  if (GameConstants::GameLaunchCounterReal > 1 && !analytics()._version_2_7_1) ads->ShowInterstitial();
  ads->OnSucessRequestRewardVideoAd();
  ads->RequestInterstitalAdOnLoadingComplete();
  ads->CoroutineRequestGameOpenInterstitial();
}

void UILoadingBarHandler::Route() {
  if (GameConstants::loadScreen == EScreenType::Story) {
    canvas().storyHandler->OnEnterAnimation();
  } else if (GameConstants::loadScreen == EScreenType::Settings) {
    scenes().loadAdditive("Settings");
  } else if (GameConstants::loadScreen == EScreenType::Menu) {
    canvas().menuHandler->OnEnterAnimation();
    // At a real launch count of 1 or less, Play is pressed for the player as soon as the menu
    // opens.
    if (GameConstants::GameLaunchCounterReal <= 1) canvas().menuHandler->OnClickPlayButton();
  }
}

void UITipsHandler::onEnable() {
  static constexpr StoredInt counter{"TipsCounter", 1};
  if (!tipsText) return;
  // Leaves before the counter is read, so a blanked tip doesn't use up a turn.
  if (!DontDestroy::instance || GameConstants::NormalLevel <= 1) return tipsText->setText("");
  const int tip = counter;
  analytics().LogFirebaseEvent_Impression(fmt::format("tip{}.tips.panel", tip), true, true);
  if (std::string text = DontDestroy::Translate(fmt::format("Tips/tip{}", tip)); !text.empty())
    tipsText->setText(std::move(text));
  // Wraps after the last tip: 16 is followed by 17, 17 by 1, and a negative stored value also
  // restarts at 1.
  counter = tip >= 0 && tip < tipsMaxCount ? tip + 1 : 1;
}

}  // namespace tessara
