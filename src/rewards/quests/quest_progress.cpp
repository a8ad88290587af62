/*
 * Turns quest kinds, day slots and table positions into stored keys and reads or writes the values
 * behind them. A kind's counter lives under its name in the quest table, while a slot holds the
 * position of its kind and the target to reach. No copy is held in memory, so each call goes to
 * the store. Marks left by other systems enter the counters through CountDeferredProgress.
 */
#include "analytics/analytics_handler.h"
#include "core/state/game_constants.h"
#include "core/state/kivo_player_prefs.h"
#include "rewards/quests/quest_store.h"
#include "rewards/quests/quest_table.h"

namespace tessara {
namespace {

using Prefs = KivoPlayerPrefs;

// The counter's key with a suffix, so FIND_WORDS is counted under "FIND_WORDS" and marked done
// under "FIND_WORDSComplete".
std::string completeKey(QuestManager::AllQuests quest) { return std::string(questInfoOf(quest).name) + "Complete"; }
std::string numbered(const char* prefix, int number) { return prefix + std::to_string(number); }

}  // namespace

void QuestManager::AddProgressForTask(AllQuests quest, int amount) {
  // Adding is gated, but SetProgressForTask below is not, so a counter can be reset at any level.
  if (!instance || GameConstants::NormalOriginalLevel < GameConstants::levelToStartQuests) return;
  StoredInt{questInfoOf(quest).name} += amount;
}

int QuestManager::GetProgressForTask(AllQuests quest) { return Prefs::GetInt(questInfoOf(quest).name); }
void QuestManager::SetProgressForTask(AllQuests quest, int count) { Prefs::SetInt(questInfoOf(quest).name, count); }

bool QuestManager::GetTaskComplete(AllQuests quest) { return Prefs::GetInt(completeKey(quest)) != 0; }
void QuestManager::SetTaskComplete(AllQuests quest) { Prefs::SetInt(completeKey(quest), 1); }
void QuestManager::ReSetTaskComplete(AllQuests quest) { Prefs::SetInt(completeKey(quest), 0); }

int QuestManager::GetQuest(int slot) { return Prefs::GetInt(numbered("Quest", slot)); }
int QuestManager::GetQuestCount(int slot) { return Prefs::GetInt(numbered("QuestCount", slot)); }

// Takes a table position, not a target kind's name. Both keys must change together, because
// ReportTask judges the kind in one against the target in the other.
void QuestManager::SetQuest(int slot, int position, int target) {
  Prefs::SetInt(numbered("Quest", slot), position);
  Prefs::SetInt(numbered("QuestCount", slot), target);
}

// Keyed by table position rather than slot, so a kind's last target can be found whichever slot it
// held.
int QuestManager::GetLastQuestCount(int position) { return Prefs::GetInt(numbered("LastQuestCount", position)); }

void QuestManager::SetLastQuestCount(int position, int target) {
  Prefs::SetInt(numbered("LastQuestCount", position), target);
}

void QuestManager::SetClickedOnGoButton(int slot, int clicked) {
  Prefs::SetInt(numbered("SetClickedOnGoButton", slot), clicked);
}

int QuestManager::ClearLevelsInARowCount() { return kClearLevelsInARow.value; }

void QuestManager::ReportTask(int slot, double dailySecondsLeft, double weeklySecondsLeft) {
  const QuestInfo& info = questInfoAt(GetQuest(slot));
  const int target = GetQuestCount(slot), progress = GetProgressForTask(info.quest);
  // Completion is judged from the counter against the target, not from the stored "Complete" mark.
  analytics().LogFirebaseEvent_QuestTaskStatus(
      std::to_string(GetQuest(slot)), info.name, progress >= target ? "True" : "False", std::to_string(target),
      std::to_string(progress), std::to_string(Prefs::GetInt(numbered("SetClickedOnGoButton", slot))),
      fmt::to_string(dailySecondsLeft), fmt::to_string(weeklySecondsLeft));
}

// What happens away from the quests leaves a mark, which each reading of the clock turns into progress.
void QuestManager::CountDeferredProgress() {
  // Works for flags and counts alike: a set flag converts to 1, a count of 3 adds 3. The mark is
  // cleared before it is counted, so the next reading of the clock cannot count it again.
  const auto count = [](const auto& mark, AllQuests quest) {
    const int amount = mark.get();
    if (amount <= 0) return;
    mark.set({});
    AddProgressForTask(quest, amount);
  };
  count(GameConstants::inappDoneForQuest, AllQuests::MAKE_IN_APP_PURCHASE);
  count(GameConstants::WatchedAdForQuest, AllQuests::WATCH_AD_FOR_2X_REWARD);
  count(GameConstants::PurchaseMagicalBoosterForQuest, AllQuests::PURCHASE_MAGICAL_BOOSTER);
  count(GameConstants::PurchaseBoosterForQuest, AllQuests::PURCHASE_BOOSTER);
  count(GameConstants::RoomCompleteQuestDone, AllQuests::COMPLETE_ROOM);
}

}  // namespace tessara
