#pragma once

#include "engine/fwd.h"

namespace tessara {

class UIEditDesign;
class UIOfferwall;
class UIParticleHandler;
class UIPiggyBankHandler;
class UIRewardHandler;
class UIStoryHUDHandler;
class UIStoryLanguageHandler;
class UIStoryMoreGamesHandler;
class UIStorySelectionHandler;
class UIStorySettingsHandler;
class UITutorialHandler;

// The root of the room screen's panels, through which they reach one another. It opens the HUD or the onboarding, so
// it goes on the node of UIManager, after it.
class UIStoryCanvasHandler : public Component {
 public:
  static inline Ref<UIStoryCanvasHandler> instance;

  Ref<UIStoryHUDHandler> storyHUDHandler;
  Ref<UIStorySelectionHandler> storySelectionHandler;
  Ref<UIStorySettingsHandler> settingsHandler;
  Ref<UIStoryLanguageHandler> languageHandler;
  Ref<UIStoryMoreGamesHandler> moreGamesHandler;
  Ref<UITutorialHandler> tutorialHandler;
  Ref<UIRewardHandler> rewardHandler;
  Ref<UIParticleHandler> particleHandler;
  Ref<UIPiggyBankHandler> piggyBankHandler;
  Ref<UIOfferwall> offerwall;
  Ref<UIEditDesign> editDesign;

 private:
  void onCreate() override;
};

// Builds, over whatever `parent` already holds, the panels that other features lend to the room, and sets them in
// `canvas`: settings, language, more games, piggy bank, free gems, and the fly-ins, which land on its HUD.
void buildLentPanels(Node& parent, UIStoryCanvasHandler& canvas);

}  // namespace tessara
