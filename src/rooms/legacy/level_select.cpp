/*
 * Runs a chapter screen from the stored progress: which cards are open, which one is chosen and
 * which scene Visit enters. Each card first settles its own locked or open state. Half a second
 * later LevelSelect picks the furthest room reached and scrolls to it. The choice travels through
 * GameConstants::levelToStart, which the cards write and VisitAssetBundle reads.
 */
#include "rooms/legacy/level_select.h"

#include "core/audio/audio_manager.h"
#include "core/legacy/chapters.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "rooms/legacy/room_entry.h"
#include "rooms/legacy/snapping_row.h"
#include "rooms/tutorial/ui_text_type_writer.h"
#include "theme/buttons.h"

namespace tessara {
namespace {

using G = GameConstants;

bool isOneOf(int chapter, std::initializer_list<int> chapters) { return std::ranges::count(chapters, chapter) > 0; }

// Picks the card whose button says "nextStory" instead of "visit": in chapter 4 that is button 5,
// in chapter 7 button 4, and in the Christmas chapter button 1 as well.
bool leadsOnWhenEarned(int chapter, int button) {
  if (button == 4) return !isOneOf(chapter, {4, 5, 6, 8});
  if (button == 5) return isOneOf(chapter, {4, 6, 8});
  return button == 1 && chapter == kChristmasChapter;
}

bool leadsOnByDefault(int chapter, int button) {
  return button == (isOneOf(chapter, {4, 8}) ? 5 : 4) || (button == 1 && chapter == kChristmasChapter);
}

// Searches down from the last room, so gaps don't matter: with only rooms 1 and 3 of 4 stored as
// complete it gives 3. Gives 0 when none is.
int lastCompletedRoom(int chapter) {
  int room = chapterRoomCount(chapter);
  while (room > 0 && store().getInt(chapterRoomKey(chapter, room)) != 1) --room;
  return room;
}

}  // namespace

void LevelButtonStatus::onFirstFrame() {
  const int chapter = lvlSelect->chapterNumber;
  isUnlocked = store().getInt(prevLevelName) == 1;
  levelName->setActive(true);
  if (isUnlocked) {
    myButton->setInteractable(true);
    ShowOpen(leadsOnWhenEarned(chapter, buttonNum));
    TellStory();
  } else {
    ShowLocked();
  }
  // Runs after the locked or open choice above because it overrides it: a default card whose key
  // isn't stored has just been drawn as locked. Its isUnlocked stays false.
  if (unlockByDefault) {
    myButton->setInteractable(false);
    ShowOpen(leadsOnByDefault(chapter, buttonNum));
    G::levelToStart = levelToStart;
  }
  if (prevLevelName == "none" && TellStory()) lvlSelect->skipButtons.front()->setActive(false);
}

void LevelButtonStatus::ShowLocked() {
  lockImage->setActive(true);
  lockedText->setActive(true);
  unlockedText->setActive(false);
  visitButton->setInteractable(false);
  if (buttonNum == (lvlSelect->chapterNumber == 4 ? 5 : 4)) visitButton->setActive(false);
  theme::labelOf(*visitButton).setTerm("locked");
}

void LevelButtonStatus::ShowOpen(bool leadsToNextStory) {
  for (const auto& each : {lockImage, lockedText, blurBG}) each->setActive(false);
  unlockedText->setActive(true);
  visitButton->setInteractable(true);
  theme::labelOf(*visitButton).setTerm(leadsToNextStory ? "nextStory" : "visit");
}

bool LevelButtonStatus::TellStory() {
  const std::string key = myLevelName + "Seen";
  // Read before the key is written, or the first showing would already count as seen.
  const bool seen = store().getInt(key) == 1;
  store().setInt(key, 1);
  unlockedText->skipByDefault = seen;
  if (seen) unlockedText->SkipTyping();
  return seen;
}

void LevelButtonStatus::SelectLevel() {
  if (G::tutorialRestrictionsInLevelSelect1ON) return;
  AudioManager::PlayOneShot(Sound::BUTTON);
  lvlSelect->SelectButton(buttonNum);
  // A locked card still takes the highlight, but the skip button and the scene to start stay as
  // they were.
  if (!isUnlocked) return;
  lvlSelect->UpdateSkipButtons(buttonNum);
  G::levelToStart = levelToStart;
}

void LevelSelect::onFirstFrame() {
  G::InsideRoom = 0;
  if (G::tutorialRestrictionsInLevelSelect1ON) backButton->setActive(false);
  // By the time this runs the cards need to have set isUnlocked, which SelectLevel tests.
  if (chapterRoomCount(chapterNumber) > 0) after(0.5, [this] { UpdateChapter(); });
}

void LevelSelect::UpdateChapter() {
  const int room = lastCompletedRoom(chapterNumber);
  if (room > 0) {
    at(levelButtons, room)->SelectLevel();
    scroll->GoToScreen(room);
  }
  UpdateSkipButtons(room);
  // The Christmas scene has no finalStory, so the code below mustn't run for it.
  if (chapterNumber == kChristmasChapter) return;
  if (room == 1) stories.front()->SkipTyping();
  const ChapterFlags next = chapterFlags(chapterNumber + 1);
  if (next.unlocked == 1 && next.animationShown == 0) finalStory->setEnabled(true);
}

void LevelSelect::Visit() {
  G::tutorialRestrictionsInLevelSelect1ON = false;
  VisitAssetBundle();
}

void LevelSelect::VisitAssetBundle() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  enterRoom(G::levelToStart);
}

void LevelSelect::Back() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  G::comingBackFromStory = true;
  scenes().load("Intro");
}

void LevelSelect::ShowEventStats() {
  if (eventStats) eventStats->setActive(true);
}

void LevelSelect::SelectButton(int room) {
  for (int i = 0; i < countOf(levelButtons); ++i) {
    levelButtons[i]->myButton->setInteractable(i != room);
    // Unchosen highlights are hidden by a scale of 0, not by being inactive. This list has to be
    // as long as levelButtons.
    levelBGs[i]->setScale(i == room ? 1 : 0);
    levelBGs[i]->setActive(true);
  }
}

void LevelSelect::UpdateSkipButtons(int room) {
  for (int i = 0; i < countOf(skipButtons); ++i) skipButtons[i]->setActive(i == room);
}

}  // namespace tessara
