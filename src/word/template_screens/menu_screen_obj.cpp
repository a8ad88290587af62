/*
 * Switches the word game between its menu and its play area. The menu refreshes the achievement
 * badge and clears the header each time it shows; the game screen turns the play objects on when
 * it shows, and on hiding turns them off and resets the board. Both reload the settings popup if
 * there is one.
 */
#include "word/template_screens/menu_screen_obj.h"

#include "core/effects/effect_manager.h"
#include "core/framework/timer.h"
#include "core/legacy/setting_popup.h"
#include "engine/prelude.h"
#include "rewards/achievements/achievement_screen_obj.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/game/game_manager_word.h"

namespace tessara {
namespace {

void reloadSettings() {
  // Scenes built without popups have no SettingPopup, so its instance is asked for only after this
  // check.
  if (SettingPopup::Exists()) SettingPopup::Instance()->Reload();
}

void showPlayObjects(bool shown) {
  for (const auto& each : GameManagerWord::Instance()->objsNotShowOnMenu) each->setActive(shown);
}

}  // namespace

void MenuScreenObj::OnEventPlay() { GameManagerWord::Instance()->PlayGameLastLevel(); }

void MenuScreenObj::Show(bool back, bool immediate) {
  Timer::Schedule(*this, 0.02f, reloadSettings);
  GameManagerWord::Instance()->ShowHeaderInfor({""});
  ShowAchievementNotifi();
  ScreenObj::Show(back, immediate);
}

void MenuScreenObj::ShowAchievementNotifi() {
  const auto& achievements = AchievementScreenObj::instance;
  // Without an achievement screen the count is 0, which also hides the badge.
  const int complete = achievements ? achievements->numberAchievementComplete() : 0;
  notifAchievementObj->setActive(complete > 0);
  inforAchievement->setNumber(complete);
}

void GameScreenObj::Show(bool back, bool immediate) {
  reloadSettings();
  showPlayObjects(true);
  ScreenObj::Show(back, immediate);
}

void GameScreenObj::Hide(bool back, bool immediate) {
  GameManagerWord& game = *GameManagerWord::Instance();
  EffectManager::Instance()->HideAllTrail();
  showPlayObjects(false);
  // The board may have no current layer, for instance before a level is set up.
  if (const auto& layer = game.board->currentWordHexaLayer) layer->Reset();
  game.board->Reset();
  game.ShowHeaderInfor({""});
  ScreenObj::Hide(back, immediate);
}

}  // namespace tessara
