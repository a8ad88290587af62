/*
 * Keeps every screen's copy of a fold-out button column in step. One open flag and the two mute
 * flags in the word game's saved record are the shared state; each handler changes that state,
 * then loops over the icon or column lists to show it on all copies at once.
 */
#include "core/legacy/setting_popup.h"

#include "core/audio/sound_manager.h"
#include "core/framework/screen_obj.h"
#include "engine/ui/image.h"
#include "platform/sharing.h"
#include "word/game/game_manager_word.h"

namespace tessara {
namespace {

constexpr float kFoldTime = 0.2f;

DataInGame& record() { return GameManagerWord::Instance()->dataInGame; }

}  // namespace

void SettingPopup::Reload() {
  ShowSwitches();
  for (const auto& column : buttonsSettingContainer) {
    // A fold still playing could move the column again after it is put at positionHide.
    UIAnimation::DestroyAllAnimations(*column);
    column->position.y = positionHide;
  }
  isOpenSetting = false;
}

void SettingPopup::ShowSwitches() {
  for (const auto& icon : musicIcons) icon->picture = musicSprites[record().muteMusic ? 0 : 1];
  for (const auto& icon : soundIcons) icon->picture = soundSprites[record().muteSound ? 0 : 1];
}

void SettingPopup::OnEventSettingClicked() {
  isOpenSetting = !isOpenSetting;
  for (const auto& gear : settingIcons) UIAnimation::RotationZ(*gear, 0, 360, kFoldTime).Play();
  for (const auto& column : buttonsSettingContainer)
    UIAnimation::PositionY(*column, isOpenSetting ? positionShow : positionHide, kFoldTime).Play();
}

// The reference points into the live record, so the new value is in place before the icons, the
// save and the audio sources follow.
void SettingPopup::Flip(bool& mute) {
  mute = !mute;
  ShowSwitches();
  GameManagerWord::Instance()->SaveData();
  SoundManager::Instance()->UpdateAudioSource();
}

void SettingPopup::OnEventMusic() { Flip(record().muteMusic); }

void SettingPopup::OnEventSound() { Flip(record().muteSound); }

void SettingPopup::OnEventChapter() {
  GameManagerWord::Instance()->ShowHeaderInfor({"levels"});
  ScreenObjManager::Instance()->Show("levels");
}

void SettingPopup::OnEventRate() { openLink(rateLink); }

}  // namespace tessara
