#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/framework/singleton_component.h"
#include "engine/fwd.h"

namespace tessara {

// The word game's older settings popup: a column of buttons that folds out from a gear on each of its screens.
class SettingPopup : public SingletonComponent<SettingPopup> {
 public:
  static constexpr float positionShow = 225, positionHide = 690;

  std::string rateLink;
  std::array<std::string, 2> soundSprites, musicSprites;  // muted, then playing
  // One of each for every screen.
  std::vector<Ref<Image>> musicIcons, soundIcons;
  std::vector<Ref<Node>> buttonsSettingContainer, settingIcons;

  // Closes it, and shows the saved record's sound and music states.
  void Reload();
  void OnEventSettingClicked();
  void OnEventMusic();
  void OnEventSound();
  void OnEventChapter();
  void OnEventRate();

 private:
  void ShowSwitches();
  void Flip(bool& mute);

  bool isOpenSetting = false;
};

// Adds a gear and its column to one screen.
void addSettingColumn(Node& screen, SettingPopup& popup);

}  // namespace tessara
