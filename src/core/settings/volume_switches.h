#pragma once

namespace tessara {

// The sound and music switches of every settings panel. Full volume turns off; any other turns to full.
void toggleSfxVolume();
void toggleMusicVolume();
bool showsAsOff(float volume);

}  // namespace tessara
