/*
 * Draws the tasks of a new day. GenerateTodaysQuests reports what was left unfinished, clears all
 * progress, then picks a task for each slot and a target for each task, and stores them. The picks
 * avoid repeats, near-duplicates and tasks whose weekly allowance is spent, but only within a
 * limited number of redraws. It ends by restarting the daily star track and bringing the room and
 * the quest screen up to date.
 */
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/base/random.h"
#include "rewards/quests/quest_button.h"
#include "rewards/quests/quest_table.h"
#include "rewards/quests/quest_ui.h"
#include "rewards/quests/star_tiers.h"
#include "rooms/screen/ui_manager.h"

namespace tessara {
namespace {

using Quest = QuestManager::AllQuests;
using enum QuestManager::AllQuests;

constexpr int kMostRedraws = 25, kMostTargetRedraws = 2;
constexpr double kSixDays = 518400;

// Tasks so alike that a day has only one of each pair.
constexpr std::pair<Quest, Quest> kRivals[] = {{USE_2_5_BOOSTERS_IN_LEVEL, USE_BOOSTER_IN_MATCH_THREE},
                                               {PURCHASE_BOOSTER, EARN_MAGIC_BOOSTERS},
                                               {FIND_EXTRA_WORDS, FIND_WORDS},
                                               {FIND_EXTRA_WORDS, FIND_WORDS_WITH_ALPHABET_A},
                                               {FIND_WORDS, FIND_WORDS_WITH_ALPHABET_A}};

bool holds(const std::vector<int>& positions, Quest quest) {
  return std::find(positions.begin(), positions.end(), static_cast<int>(quest)) != positions.end();
}

// Keeps the login task out of the first two draws, as QuestRefreshCount rises by one at the end of
// each.
bool tooEarlyFor(Quest quest) { return quest == COLLECT_DAILY_LOGIN_BONUS && GameConstants::QuestRefreshCount < 2; }

// The mark of a task that comes at most once a week, or null.
const StoredInt* weeklyAllowance(Quest quest) {
  if (quest == MAKE_IN_APP_PURCHASE) return &QuestManager::InAppQuestAvailable;
  return quest == FEEDBACK ? &QuestManager::feedbackQuestAvailable : nullptr;
}

bool rejected(Quest quest, const std::vector<int>& today, const std::vector<int>& previous) {
  // A task from the previous day may return unless it is marked strictlyDontRepeat; a second one
  // on the same day may not.
  if (holds(today, quest) || (holds(previous, quest) && questInfoOf(quest).strictlyDontRepeat)) return true;
  if (const StoredInt* allowance = weeklyAllowance(quest); allowance && *allowance == 0) return true;
  for (const auto& [one, other] : kRivals)
    if ((quest == one && holds(today, other)) || (quest == other && holds(today, one))) return true;
  return tooEarlyFor(quest) || (quest == COLLECT_DAILY_LOGIN_BONUS && GameConstants::dailyLoginCollectedBeforeQuest);
}

int drawTarget(const QuestInfo& info, int lastTarget) {
  int target = rng().range(info.rangeMin, info.rangeMax);
  // The upper bound is exclusive: a range of 3 to 4 can give only 3, so redrawing would be
  // pointless, while 3 to 6 gives 3, 4 or 5.
  const bool hasChoice = info.rangeMin + 1 < info.rangeMax;
  // With two redraws at most, the last target can still come up again.
  for (int i = 0; hasChoice && target == lastTarget && i < kMostTargetRedraws; ++i)
    target = rng().range(info.rangeMin, info.rangeMax);
  return target;
}

}  // namespace

std::vector<int> QuestManager::GenerateRandom(int count, int min, int max) {
  // The unfilled slots hold 0, which keeps the placeholder out.
  std::vector<int> today(count), previous;
  // Yesterday's tasks are still in the slots, since SetQuest overwrites them only after this
  // method returns.
  for (int slot = 0; slot < count; ++slot) previous.push_back(GetQuest(slot));
  const auto draw = [&] { return static_cast<Quest>(rng().range(min, max)); };
  for (int& position : today) {
    Quest candidate = draw();
    // After 25 counted rejections the next draw is kept unchecked, so the rules give way rather
    // than hold up the draw. Draws that come too early are rejected without counting.
    for (int redraws = 0; redraws < kMostRedraws && rejected(candidate, today, previous); candidate = draw())
      if (!tooEarlyFor(candidate)) ++redraws;
    position = static_cast<int>(candidate);
    // The allowance is spent by being drawn, whether or not the player does the task, and
    // ResetWeeklyQuests gives it back.
    if (const StoredInt* allowance = weeklyAllowance(candidate)) *allowance = 0;
  }
  return today;
}

void QuestManager::ReportUnfinishedTasks() const {
  // More than 6 * 86400 seconds left means that a new week has just begun, while these tasks
  // belong to the old one, so 0 is reported.
  const double weekLeft = GetRemainingTimeWeekly() < kSixDays ? GetRemainingTimeWeekly() : 0;
  for (int slot = 0; slot < dailyQuestsCoutMax; ++slot) {
    const int target = GetQuestCount(slot);
    if (target <= 0 || GetProgressForTask(questInfoAt(GetQuest(slot)).quest) >= target) continue;
    ReportTask(slot, 0, weekLeft);
    SetClickedOnGoButton(slot, 0);
  }
}

void QuestManager::GenerateTodaysQuests() {
  // Must come before the loop below, which clears the progress it reads, and before SetQuest
  // replaces the tasks.
  if (DontDestroy::instance) ReportUnfinishedTasks();
  QuestStarted = 0;
  QuestRefreshed = 1;
  RewardsPending = false;
  for (const QuestInfo& info : allQuestsInfo()) {
    SetProgressForTask(info.quest, 0);
    ReSetTaskComplete(info.quest);
  }

  const std::vector<int> positions = GenerateRandom(dailyQuestsCoutMax, 0, countOf(allQuestsInfo()));
  kClearLevelsInARow.Roll();
  kHeadstartBoosters.Roll();
  for (int slot = 0; slot < dailyQuestsCoutMax; ++slot) {
    const int position = positions[slot];
    // The last target is kept for each task, not each slot, so it also counts when the task
    // returns days later in another slot.
    const int target = drawTarget(questInfoAt(position), GetLastQuestCount(position));
    SetQuest(slot, position, target);
    SetLastQuestCount(position, target);
  }
  GameConstants::QuestRefreshCount += 1;
  rewardsDailyQuests.Restart();

  newQuestAvailable = 1;
  if (auto& room = UIManager::instance) {
    room->ShowQuestNotification();
    room->questButton->HideGift();
  }
  if (auto& screen = QuestUI::instance) screen->ExitQuests();
  snapPosition = 0;  // last, because closing the screen saves its position
}

}  // namespace tessara
