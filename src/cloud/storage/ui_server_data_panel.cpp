/*
 * Carries the choice between two states of progress from showing them to acting on the answer. The
 * cloud column is filled from outside after a fetch, the device column from the live game values
 * on entry. Keeping a column records it and swaps to the confirmation; No swaps back, and Yes
 * either starts a backup of the device or applies the fetched record and reloads the game. Both
 * outcomes of Yes make this device the owner of the cloud copy.
 */
#include "cloud/storage/ui_server_data_panel.h"

#include "analytics/analytics_handler.h"
#include "cloud/storage/kivo_cloud_storage.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/settings/ui_settings_handler.h"
#include "core/state/game_constants.h"
#include "core/state/kivo_player_prefs.h"
#include "engine/prelude.h"

namespace tessara {
namespace {
constexpr int kRoomsCounted = 120;
}

void UIServerDataPanel::Column::Show(int level, int coins, int gems, int stories) const {
  levelText->setText(fmt::format("LEVEL {}", level));
  coinText->setText(std::to_string(coins));
  gemText->setText(std::to_string(gems));
  storyText->setText(std::to_string(stories));
}

void UIServerDataPanel::OnInitialise(UISettingsHandler& settings) { settingsHandler = settings; }

void UIServerDataPanel::UpdateGameUIData() {
  int stories = 0;
  // Counts the rooms from 0 to 119 whose stored value is exactly 1; the comparison adds 1 or 0.
  for (int room = 0; room < kRoomsCounted; ++room)
    stories += KivoPlayerPrefs::GetInt(fmt::format("Story{}complete", room)) == 1;
  device.Show(GameConstants::NormalLevel, GameConstants::Coins, GameConstants::Gems, stories);
}

void UIServerDataPanel::OnEnterAnimation() {
  analytics().LogFirebaseEvent_Impression("settings.panel", false);
  UpdateGameUIData();
  ShowColumns();
  setActive(true);
}

void UIServerDataPanel::ShowColumns() {
  serverPanel->setActive(true);
  notificationPanel->setActive(false);
  analytics().LogFirebaseEvent_Impression(settingsHandler->SignInActiveName + ".data.panel");
}

void UIServerDataPanel::OnExitAnimation() {
  // From now on UploadGameData backs up in silence, and a sign-in uploads instead of asking again.
  KivoCloudStorage::CheckServerPanelData = true;
  setActive(false);
  settingsHandler->ToggleCloseButtonObject(true);
}

void UIServerDataPanel::OnClickChooseGameData(Choice choice) {
  selectionIndex = choice;
  const std::string choiceName = choice == Choice::Device ? "device" : "server";
  question->setTerm(choice == Choice::Device ? "CloudSave/confirmDevice" : "CloudSave/confirmCloud");
  serverPanel->setActive(false);
  notificationPanel->setActive(true);
  AudioManager::PlayOneShot(Sound::BUTTON);
  analytics().LogFirebaseEvent_ButtonTap(choiceName);
  analytics().LogFirebaseEvent_Impression(choiceName + ".confirm.panel");
}

void UIServerDataPanel::OnClickNoButton() {
  analytics().LogFirebaseEvent_ButtonTap("no");
  AudioManager::PlayOneShot(Sound::BUTTON);
  ShowColumns();
}

void UIServerDataPanel::OnClickYesButton() {
  analytics().LogFirebaseEvent_ButtonTap("yes");
  // With no recorded choice there is nothing to carry out, so Yes leads back to the columns.
  if (selectionIndex == Choice::None) return OnClickNoButton();
  notificationPanel->setActive(false);
  AudioManager::PlayOneShot(Sound::BUTTON);
  KivoCloudStorage& cloud = *DontDestroy::instance->kivoCloudStorage;
  if (selectionIndex == Choice::Device) {
    cloud.BackupGameDataToServer();
    settingsHandler->ToggleSettingPanel(true);
    OnExitAnimation();
  } else {
    // OnExitAnimation is left out on this branch: the panel's node stays active while RestartGame
    // waits for the reload.
    KivoCloudStorage::CheckServerPanelData = true;
    cloud.SetServerDataToGameData();
    restart(restarting, RestartGame());
  }
}

Routine UIServerDataPanel::RestartGame() {
  GameConstants::SyncDataText = DontDestroy::Translate("CloudSave/inProgress");
  AudioManager::UpdateMusicVolume();
  AudioManager::UpdateSFXVolume();
  GameConstants::loadScreen = EScreenType::Menu;
  co_await seconds(waitTime);
  scenes().load("CloudEmptyScene");
}

}  // namespace tessara
