#pragma once

#include <string>

#include "core/state/game_constants.h"

// The chapters of the older start menu and of the chapter screens.
namespace tessara {

inline constexpr int kLastPlayableChapter = 8;  // the ninth can be unlocked, but has no screen
inline constexpr int kChristmasChapter = 100;

struct ChapterFlags {
  const StoredInt &unlocked, &animationShown;
};

// For the chapters 2 to 9. The first is always open.
ChapterFlags chapterFlags(int chapter);
// 0 for a chapter without a screen.
int chapterRoomCount(int chapter);
std::string chapterSceneName(int chapter);
// The stored key that holds 1 once a chapter's room, counted from 1, is completed.
std::string chapterRoomKey(int chapter, int room);

}  // namespace tessara
