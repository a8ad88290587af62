/*
 * Runs the achievements list: the screen loads the entries on its first frame, and each row reads
 * its entry from the shared instance by index. A claim changes the entry, saves the whole list and
 * then flips the row to show the result. Queued popups are shown from onFrame.
 */
#include "rewards/achievements/achievement_screen_obj.h"

#include "core/hub/dont_destroy.h"
#include "engine/prelude.h"
#include "word/game/game_manager_word.h"

namespace tessara {

void AchievementScreenObj::onFirstFrame() {
  achievementDatas = loadAchievements(achievementGroups);
  expandableListHandler->Setup(countOf(achievementDatas));
}

void AchievementScreenObj::onFrame() {
  // One popup at a time: the next waits until the last has hidden itself.
  if (popupQueue.empty() || popupObject->activeSelf()) return;
  PopupManager::instance->Show("achievement", popupQueue.front());
  popupQueue.erase(popupQueue.begin());
}

void AchievementScreenObj::Hide(bool back, bool immediate) {
  // The list also runs as a scene of its own, so there may be no word game to tell.
  if (const auto game = GameManagerWord::Current()) game->ShowHeaderInfor({""});
  ScreenObj::Hide(back, immediate);
}

int AchievementScreenObj::numberAchievementComplete() const {
  int complete = 0;
  // Counts entries whose present step has reached its target, not steps finished earlier.
  for (const AchievementData& entry : achievementDatas) complete += entry.achievementObject.CheckCompleteAchievement();
  return complete;
}

AchievementData& AchievementScreenObj::LoadNextAchievement(AchievementData& entry) const {
  const int next = entry.achievementObject.level;
  for (const AchievementGroup& group : achievementGroups) {
    if (group.achievementsType != entry.achievementsType) continue;
    // At level 2, index 2 holds the step of level 3; at level 4 of 4 the test fails and the entry
    // stays. The whole step is replaced, so progress and clickedReward start afresh.
    if (next >= 0 && next < countOf(group.achievementObjects)) entry.achievementObject = group.achievementObjects[next];
    break;
  }
  return entry;
}

void AchievementItem::Setup(int index, bool /*isExpanded*/) {
  const AchievementData& entry = at(AchievementScreenObj::instance->achievementDatas, index);
  const AchievementObject& step = entry.achievementObject;
  const int progress = step.GetCurrentAchievement(), target = step.numRequestComplete;
  const std::string translated = DontDestroy::TranslateCount(step.inforAchievement, target);
  goldText->setNumber(entry.goldReward);
  // Without a translation the stored text itself is shown.
  inforText->setText(translated.empty() ? step.inforAchievement : translated);
  progressText->setText(fmt::format("{}/{}", progress, target));
  claimButton->setInteractable(step.CheckCompleteAchievement());
  // A target of 0 shows a full bar instead of dividing by zero.
  fillImage->fillAmount = target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1;
}

void AchievementItem::OnEventClaim() {
  // A second click during the flip would claim the step that has only just been loaded.
  if (busy) return;
  AchievementScreenObj& screen = *AchievementScreenObj::instance;
  AchievementData& entry = at(screen.achievementDatas, Index);
  entry.achievementObject.clickedReward = true;
  screen.LoadNextAchievement(entry);
  // Saved before the animation, so a flip cut short by Collapsed loses nothing.
  screen.SaveDataAchievement();
  busy = true;
  start(FlipToNextStep());
}

Routine AchievementItem::FlipToNextStep() {
  tween::scale(node(), Vec2{1, 0}, 0.2f);
  // Slightly longer than the 0.2 second tween, so the contents change while the row is flat.
  co_await seconds(0.23);
  Setup(Index, false);
  tween::scale(node(), Vec2{1, 1}, 0.2f);
  busy = false;
  claimButton->setInteractable(false);
}

void AchievementItem::Collapsed() {
  // A flip stopped midway would leave the row squashed and busy, so the scale and the flag are put
  // back as well.
  stopAllRoutines();
  tween::kill(node());
  node().setScale(1);
  busy = false;
}

void AchievementItem::Removed() {
  Collapsed();
  fillImage->fillAmount = 0;
}

void AchievementPopUp::OnShowing(const PopupData& data) {
  // The first item must hold a std::string; any_cast throws for any other type, a string literal
  // included.
  text->setText(std::any_cast<std::string>(at(data, 0)));
  after(3, [this] { Hide(false); });
}

}  // namespace tessara
