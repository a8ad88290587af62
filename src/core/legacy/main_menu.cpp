/*
 * Runs the older start menu. The first frame sets panels and chapter locks from the stored state,
 * and button handlers take over from there. Until the introduction has been seen, Play leads
 * through it into the first chapter; afterwards it shows the chapters, or returns the player to
 * the room noted in the state.
 */
#include "core/legacy/main_menu.h"

#include "analytics/events_helper.h"
#include "cloud/leaderboard/leaderboard_manager.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/hub/loading_overlays.h"
#include "core/language/language_pickers.h"
#include "core/legacy/chapters.h"
#include "core/settings/outreach.h"
#include "engine/engine.h"
#include "engine/io/localisation.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "platform/permissions.h"
#include "platform/settings.h"
#include "platform/sharing.h"
#include "rooms/legacy/room_entry.h"
#include "rooms/tutorial/ui_text_type_writer.h"

namespace tessara {
namespace {

using G = GameConstants;

// Constant handles on stored values: assigning to one changes what is stored under its key, not
// the object.
constexpr StoredInt kIntroSeen{"charIntro"}, kAskedPermission{"askedPermission"}, kLanguageSet{"LanguageSet"};
const ResetAtLaunch statics{MainMenu::ScreenshotFinishedSaving};

void openEveryChapter() {
  for (const auto& [chapter, rooms] : {std::pair{1, 5}, {2, 5}, {4, 4}, {5, 4}})
    for (int room = 1; room <= rooms; ++room) store().setInt(chapterRoomKey(chapter, room), 1);
  G::Gems = 10000;
  // Starts at 2, since chapterFlags has no entry for the first chapter.
  for (int chapter = 2; chapter <= kLastPlayableChapter; ++chapter) chapterFlags(chapter).unlocked = 1;
}

void askForStorage() {
  if (!hasPermission(Permission::Storage)) requestPermission(Permission::Storage);
}

void returnToRoom() {
  // Makes the next start of this menu open on the chapter selection. InsideRoom is cleared as
  // well, so that the next Play does not lead back into the room again.
  G::comingBackFromStory = true;
  G::InsideRoom = 0;
  const std::string room = G::levelToStart;
  if (room != kChristmasRoom || G::isChristmasEventOn() <= 1) enterRoom(room);
}

}  // namespace

void MainMenu::onFirstFrame() {
  // The wipe comes before everything that reads or writes the save; later, it would also undo
  // openEveryChapter.
  if (clearData) store().removeAll();
  applyStoredLanguage();
  if (!lockedBuild) openEveryChapter();
  // Reading the flag also clears it, so one return from a room opens the selection once.
  selectStoryPanel->setActive(std::exchange(G::comingBackFromStory, false));
  G::specialDealClosedJustNow = false;
  ShowChapterLocks(-1285);
  noInternetText->setActive(!DontDestroy::isInternetAvailable());
  // The cover is shown only if the flag was still unset. HideAdLoading, which takes it away, also
  // resumes an interrupted game and asks for storage.
  if (!std::exchange(G::adLoadingShowed, true)) {
    adLoadingPanel->setActive(true);
    invoke("HideAdLoading", 7, [this] { HideAdLoading(); });
  }
  if (kIntroSeen == 0)
    for (const auto& each : objectsToHideOnFirstLaunch) each->setActive(false);
}

// Differs from the pass on the first frame only in where the strip goes for chapters 8 and 9.
void MainMenu::UpdateChapterLocks() { ShowChapterLocks(-1046); }

// From the last chapter back, so that the strip stops at the earliest one that opens.
void MainMenu::ShowChapterLocks(float lastChaptersX) {
  for (auto each = chapterLocks.rbegin(); each != chapterLocks.rend(); ++each) {
    const auto& [chapter, lock] = *each;
    const ChapterFlags flags = chapterFlags(chapter);
    if (flags.unlocked != 1) continue;
    // The animation plays once per chapter. The flag is set as it starts, and the next pass finds
    // it set and simply removes the lock.
    if (flags.animationShown == 0) {
      lock.storyLock->setEnabled(true);
      flags.animationShown = 1;
      // If 7 and 4 open in the same pass, 7 sets -946 and then 4 sets -606, which stays. Chapters
      // 2 and 3 do not move the strip.
      if (chapter >= 4) levelSelectSlider->position.x = chapter >= 8 ? lastChaptersX : chapter == 7 ? -946 : -606;
    } else {
      lock.lockImage->setActive(false);
      if (lock.comingSoon) lock.comingSoon->setActive(true);
    }
  }
}

void MainMenu::HideAdLoading() {
  if (G::MiddleOfGame == 1) {
    G::comingBackFromStory = true;
    start(Loading::LoadGame());
  }
  adLoadingPanel->setActive(false);
  if (kAskedPermission == 1) return;
  // Noted before the answer is known, so a refusal does not bring the question back here.
  kAskedPermission = 1;
  askForStorage();
}

void MainMenu::ShowSelectStory(bool show) {
  buttonsContainer->setActive(!show);
  selectStoryPanel->setActive(show);
  if (kIntroSeen != 1)
    start(PlayIntro());
  else if (G::InsideRoom != 1)
    EventsHelper::LogEventGA("play_button");
  else
    returnToRoom();
}

void MainMenu::SelectStory(int storyNumber) {
  // Keeps chapter 9, which has a card but no screen, and numbers unknown to chapterFlags away from
  // the lookup below. A tap on a locked chapter does nothing.
  if (storyNumber < 1 || storyNumber > kLastPlayableChapter) return;
  if (storyNumber == 1 || chapterFlags(storyNumber).unlocked == 1) scenes().load(chapterSceneName(storyNumber));
}

Routine MainMenu::PlayIntro() {
  characterIntroPanel->setActive(true);
  co_await nextFrame();
  introTexts.front()->setActive(true);
}

// With two pages, a tap during typing completes page one and the next tap turns to page two.
// There, one tap completes the text and another ends the introduction.
void MainMenu::ContinueOnIntroText() {
  UITextTypeWriter& page = *at(introTexts, textCounter);
  if (textCounter == countOf(introTexts) - 1 && page.finishedTyping) return FinishIntro();
  if (!page.activeSelf()) return;
  if (!page.finishedTyping) return page.SkipTyping();
  // Cannot run past the end: on the last page, a finished text has returned through FinishIntro
  // and an unfinished one through SkipTyping.
  introTexts[++textCounter]->setActive(true);
  page.setActive(false);
}

void MainMenu::FinishIntro() {
  // Only the first time through leads into chapter 1; after that the panel just closes.
  if (kIntroSeen != 0) return characterIntroPanel->setActive(false);
  kIntroSeen = 1;
  scenes().load(chapterSceneName(1));
  G::tutorialRestrictionsInLevelSelect1ON = true;
}

void MainMenu::ShowSync(bool show) {
  syncPanel->setActive(show);
  mainPanel->setActive(!show);
}

void MainMenu::RequestPermission() {
  permissionPopUp->setActive(false);
  askForStorage();
  // The language picker follows the first confirmation only, while storage is asked for each time
  // it is still not granted.
  if (kLanguageSet == 1) return;
  kLanguageSet = 1;
  scenes().loadAdditive("OlderLanguage");
}

void MainMenu::OpenSettings() { scenes().loadAdditive("OlderSettings"); }

void MainMenu::OpenEvents() { scenes().loadAdditive("Events"); }

void MainMenu::StartXmasRoom() { enterRoom(kChristmasRoom); }

void MainMenu::rateUrApp() {
  openLink(settings().olderStoreLink);
  EventsHelper::LogEventGA("rate_button");
}

void MainMenu::Share() {
  // Comes back to ScreenshotSaved, which is connected while the menu is enabled and shares the
  // link.
  ScreenshotFinishedSaving();
  EventsHelper::LogEventGA("share_button");
}

void MainMenu::ScreenshotSaved() { shareGameLink(settings().olderShareLink); }

void MainMenu::OpenTermsOfService() { openLink(settings().privacyPolicy); }

void MainMenu::ShowLeaderboard() { LeaderboardManager::ShowLeaderboard(); }

void MainMenu::PlayButtonSound() { AudioManager::PlayOneShot(Sound::BUTTON); }

void MainMenu::ExitGame() { engine().requestQuit(); }

}  // namespace tessara
