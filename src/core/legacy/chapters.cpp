/*
 * Translates a chapter's number into its stored flags, room count, scene name and room keys.
 */
#include "core/legacy/chapters.h"

namespace tessara {

ChapterFlags chapterFlags(int chapter) {
  using G = GameConstants;
  // Starts at chapter 2, so chapter 2 reads entry 0 and chapter 9 entry 7. Callers must deal with
  // chapter 1 before asking.
  static constexpr ChapterFlags kFromSecond[] = {
      {G::EvaUnlocked, G::ShowedEvaStoryUnlockAnimation},       {G::ThreeUnlocked, G::ShowedThreeStoryUnlockAnimation},
      {G::FourUnlocked, G::ShowedFourStoryUnlockAnimation},     {G::FiveUnlocked, G::ShowedFiveStoryUnlockAnimation},
      {G::RachelUnlocked, G::ShowedRachelStoryUnlockAnimation}, {G::SevenUnlocked, G::ShowedSevenStoryUnlockAnimation},
      {G::EightUnlocked, G::ShowedEightStoryUnlockAnimation},   {G::NineUnlocked, G::ShowedNineStoryUnlockAnimation}};
  return at(kFromSecond, chapter - 2);
}

int chapterRoomCount(int chapter) {
  static constexpr int kRooms[kLastPlayableChapter] = {4, 4, 4, 5, 5, 5, 4, 5};
  // Tested first, because 100 is outside the range below and would give 0, as chapter 9 does.
  if (chapter == kChristmasChapter) return 1;
  return chapter >= 1 && chapter <= kLastPlayableChapter ? kRooms[chapter - 1] : 0;
}

std::string chapterSceneName(int chapter) {
  if (chapter == kChristmasChapter) return "LevelSelectChristmas";
  return chapter == 1 ? "LevelSelect" : fmt::format("LevelSelect{}", chapter);
}

// Room 2 of chapter 4 gives "chap4lvl2complete". Progress is saved under these keys, so their form
// must stay.
std::string chapterRoomKey(int chapter, int room) { return fmt::format("chap{}lvl{}complete", chapter, room); }

}  // namespace tessara
