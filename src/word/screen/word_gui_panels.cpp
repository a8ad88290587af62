/*
 * Opens and closes the panels that lie over the play screen: pause, quit question, booster shop,
 * dictionaries, extra words and the notice about a missing network. Opening one usually switches
 * the play panel off through ToggleGamePlayPanel, and closing switches it on again.
 * boosterStorePara remembers the panel to log once a notice above it is closed. The dictionaries
 * open only with a network; otherwise ShowNoNetwork puts the notice up and hides close buttons,
 * which the notice's okay button restores.
 */
#include "word/screen/word_gui.h"

#include "analytics/analytics_handler.h"
#include "core/adapters/input_guards.h"
#include "core/audio/audio_manager.h"
#include "core/audio/sound_manager.h"
#include "core/settings/volume_switches.h"
#include "core/state/game_constants.h"
#include "engine/io/web.h"
#include "engine/prelude.h"
#include "shop/special_deals/special_deals.h"
#include "word/dictionary/wordnik_manager.h"
#include "word/extra_words/extra_words_popup_new.h"

namespace tessara {
namespace {

// Both buttons ask the same test with opposite results, so exactly one of the pair is active.
void showVolume(float volume, Node& onButton, Node& offButton) {
  onButton.setActive(!showsAsOff(volume));
  offButton.setActive(showsAsOff(volume));
}

void showDictionary(DictionaryPanel& panel, bool show) {
  panel.setActive(show);
  // Switched separately because ShowNoNetwork can hide the close button by itself.
  panel.closeButtonObject->setActive(show);
}

}  // namespace

void WordGui::ShowImpression(const std::string& panel) {
  boosterStorePara = panel;
  analytics().LogFirebaseEvent_Impression(panel);
}

// Closing a notice uncovers the panel beneath, so that panel is logged as seen again.
void WordGui::LogNoticeClosed() {
  analytics().LogFirebaseEvent_ButtonTap("okay");
  analytics().LogFirebaseEvent_Impression(boosterStorePara);
}

void WordGui::ShowHidePause(bool pause) {
  // After the level has ended the pause panel can't be opened, but it can still be closed.
  if (multiTouching() || buyBoosterPanel->activeSelf() || wordnick->activeSelf() || (pause && gameOver)) return;
  AudioManager::PlayOneShot(Sound::BUTTON);
  // With the network notice up, the press closes that alone and leaves the pause state untouched.
  if (noInternetPanel->activeSelf()) return ShowHideNoInternet(false);
  areYouSurePanel->setActive(false);
  pausePanel->setActive(pause);
  ToggleGamePlayPanel(!pause);
}

// Hiding goes through ShowHidePause, which plays the button sound itself and resumes play. If its
// guards turn the call away, the question is still hidden below.
void WordGui::ShowHideAreYouSureQuit(bool show) {
  if (show)
    AudioManager::PlayOneShot(Sound::BUTTON);
  else
    ShowHidePause(false);
  areYouSurePanel->setActive(show);
}

void WordGui::UpdateSoundButtons() {
  showVolume(GameConstants::MusicVolume, *musicOnButton, *musicOffButton);
  showVolume(GameConstants::SFXVolume, *sfxOnButton, *sfxOffButton);
  if (SoundManager::Exists()) SoundManager::Instance()->UpdateAudioSource();
}

void WordGui::ToggleSFX() {
  analytics().LogFirebaseEvent_ButtonTap("sfx");
  toggleSfxVolume();
  UpdateSoundButtons();
  // Comes after the switch, so the volume has already changed when the click is requested.
  AudioManager::PlayOneShot(Sound::BUTTON);
}

void WordGui::ToggleMusic() {
  analytics().LogFirebaseEvent_ButtonTap("music");
  toggleMusicVolume();
  UpdateSoundButtons();
  AudioManager::PlayOneShot(Sound::BUTTON);
}

void WordGui::OpenStore() {
  if (gameOver || multiTouching() || !introDone || OnFirstLevel() || storeButtonPressed) return;
  // The store loads on top of this scene, which stays in place, so without this latch a second tap
  // could load it twice.
  storeButtonPressed = true;
  analytics().LogFirebaseEvent_ButtonTap("store");
  AudioManager::PlayOneShot(Sound::BUTTON);
  scenes().loadAdditive("Store");
}

void WordGui::OnClickShowDealsButton() {
  if (!SpecialDeals::instance) return;
  analytics().LogFirebaseEvent_ButtonTap("deal");
  scenes().loadAdditive("SpecialDeal");
  AudioManager::PlayOneShot(Sound::BUTTON);
  ToggleGamePlayPanel(false);
}

// An empty name closes the shop. "letter" stands for the bulb panel and "tile" for the glass
// panel, which is logged as a rocket.
void WordGui::ShowHideBuyBooster(const std::string& booster) {
  buyShufflePanel->setActive(booster == "shuffle");
  buyBulbPanel->setActive(booster == "letter");
  buyGlassPanel->setActive(booster == "tile");
  if (booster.empty()) {
    analytics().LogFirebaseEvent_ButtonTap("close");
    analytics().LogFirebaseEvent_Impression("panel");
    buyBoosterPanel->setActive(false);
    return AudioManager::PlayOneShot(Sound::CrossButton);
  }
  AudioManager::PlayOneShot(Sound::BUYPOP);
  static const std::map<std::string, std::string> kImpressions = {
      {"shuffle", "shuffle.store.panel"}, {"letter", "bulb.store.panel"}, {"tile", "rocket.store.panel"}};
  // An unknown name leaves buyBoosterPanel as it was, with the three offers inside switched off.
  if (!kImpressions.contains(booster)) return;
  ShowImpression(kImpressions.at(booster));
  buyBoosterPanel->setActive(true);
}

void WordGui::CheckBoosterImpressionAfterStore() {
  if (buyBoosterPanelActiveState) analytics().LogFirebaseEvent_Impression(boosterStorePara);
}

void WordGui::ShowHideDictionary(bool show) {
  if (multiTouching()) return;
  AudioManager::PlayOneShot(Sound::BUTTON);
  // Just opening needs the network; a dictionary already open can be closed without it.
  if (show && !web().reachable()) return ShowNoNetwork("panel", *wordnick);
  showDictionary(*wordnick, show);
  ToggleGamePlayPanel(!show);
}

void WordGui::ShowHideDictionaryExtraWords(bool show) {
  AudioManager::PlayOneShot(Sound::BUTTON);
  if (show && !web().reachable()) return ShowNoNetwork("extra.words.panel", *wordnickExtra);
  showDictionary(*wordnickExtra, show);
  // The dictionary and the extra words popup take turns: showing one hides the other.
  ShowHideExtraWordsCollected(!show);
}

void WordGui::ShowHideExtraWordsCollected(bool show) {
  AudioManager::PlayOneShot(Sound::BUTTON);
  extraWordsPopup->setActive(show);
  ToggleGamePlayPanel(!show);
}

void WordGui::ShowHideNoInternet(bool show) { noInternetPanel->setActive(show); }

// Sets boosterStorePara directly instead of through ShowImpression, since the panel underneath
// isn't to be logged until the notice is closed. The hidden close buttons keep the panels below
// from being closed first.
void WordGui::ShowNoNetwork(const std::string& underneath, DictionaryPanel& panel) {
  boosterStorePara = underneath;
  analytics().LogFirebaseEvent_Impression("no.network.panel");
  ShowHideNoInternet(true);
  panel.closeButtonObject->setActive(false);
  extraWordsPopupNew->closeButtonObject->setActive(false);
}

// Isn't told which panel lay underneath, so it restores the close buttons of all three that
// ShowNoNetwork may have hidden.
void WordGui::OnClickOkayButtonOnNoInternetPanel() {
  for (const auto& close :
       {extraWordsPopupNew->closeButtonObject, wordnickExtra->closeButtonObject, wordnick->closeButtonObject})
    close->setActive(true);
  ShowHideNoInternet(false);
  LogNoticeClosed();
}

}  // namespace tessara
