#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/stored.h"
#include "engine/base/date_time.h"
#include "engine/fwd.h"

namespace tessara {

struct QuestInfo;

// The daily quests' service, which survives scene changes. It counts what the player does, draws each day's tasks and
// pays stars for the finished ones. A day's state lives only in the stored keys, whose spelling saved games rely on.
class QuestManager : public Component {
 public:
  // clang-format off
  enum class AllQuests {
    SPEND_GEMS_RANGE = 1, SPEND_MONEY_RANGE, SHARE_GAME, UNLOCK_FURNITURE_RANGE, MAKE_IN_APP_PURCHASE,
    USE_2_5_BOOSTERS_IN_LEVEL, CLEAR_LEVELS_IN_ROW, CLEAR_LEVELS_WITH_QUIT, EARN_MONEY, WATCH_AD_FOR_2X_REWARD,
    FEEDBACK, COLLECT_DAILY_LOGIN_BONUS, COMPLETE_ROOM, USE_BOOSTER_IN_MATCH_THREE, PURCHASE_BOOSTER, EARN_GEMS,
    EARN_MAGIC_BOOSTERS, PURCHASE_MAGICAL_BOOSTER, GET_FURNITURE_BONUS, FIND_EXTRA_WORDS, FIND_WORDS,
    FIND_WORDS_WITH_ALPHABET_A, FIND_WORD_WITH_4_ALPHABETS_ONLY, FIND_WORD_WITH_5_ALPHABETS_ONLY,
    FIND_WORD_WITH_6_ALPHABETS_ONLY, GET_COMPLIMENT_IN_WORD
  };
  // clang-format on
  static inline Ref<QuestManager> instance;
  static constexpr int dailyQuestsCoutMax = 11, kStarsPerTask = 10;
  bool disableQuests = false;

  static constexpr StoredCount DailyQuestStars{"DailyQuestStars"};
  static constexpr StoredCount WeeklyQuestStars{"WeeklyQuestStars"};
  static constexpr StoredInt QuestRefreshed{"QuestRefreshed"};
  static constexpr StoredFlag RewardsPending{"RewardsPending"};
  static constexpr StoredFlag ResetStarsAfterClaim{"ResetStarsAfterClaim"};  // only carried by the cloud record
  static constexpr StoredInt QuestStarted{"QuestStarted"};
  static constexpr StoredInt newQuestAvailable{"newQuestAvailable"};
  static constexpr StoredInt feedbackQuestAvailable{"feedbackQuestAvailable"};
  static constexpr StoredInt InAppQuestAvailable{"InAppQuestAvailable"};
  static constexpr StoredInt FirtAnimationQuest{"FirtAnimationQuest"};  // the quest screen has been opened once
  static constexpr StoredInt ShowedQuestUnlock{"ShowedQuestUnlock"};
  static constexpr StoredFlag UsingStorageSystem{"UsingStorageSystem"};  // the dates are kept as ids, not as texts
  static constexpr StoredText DailyQuestStartDate{"DailyQuestStartDate"};
  static constexpr StoredText WeeklyhQuestStartDate{"WeeklyhQuestStartDate"};

  // Counters and slots (quest_progress.cpp). Nothing counts without an instance, or before quests begin.
  static void AddProgressForTask(AllQuests quest, int amount);
  static int GetProgressForTask(AllQuests quest);
  static void SetProgressForTask(AllQuests quest, int count);
  static bool GetTaskComplete(AllQuests quest);
  static void SetTaskComplete(AllQuests quest);
  static void ReSetTaskComplete(AllQuests quest);
  static int GetQuest(int slot);
  static int GetQuestCount(int slot);
  static void SetQuest(int slot, int position, int target);
  static int GetLastQuestCount(int position);
  static void SetLastQuestCount(int position, int target);
  static void SetClickedOnGoButton(int slot, int clicked);
  static int ClearLevelsInARowCount();

  // Paying finished tasks (quest_manager.cpp).
  void CheckIfAnyQuestIsCompleted();
  // Always waits 0.2 s.
  void CheckQuestDelayed(float /*delay*/) { start(CheckSoon()); }
  // The threshold whose gift the quest button shows, or 0.
  static int CheckIfAnyGiftIsAvailable();
  static void GetTodaysQuest();
  void ShowQuestsUnlocked();
  void CompleteTaskCheat();
  static inline float snapPosition = 0;  // the quest list's scroll position

  // The banner (quest_banner.cpp).
  Ref<Canvas> canvas;
  Ref<Animator> notificationObject;
  Ref<Particles> shiny;
  Ref<Image> questIcon;
  Ref<Text> completedTaskText, completedTaskDesc, dailyStarCountText;
  bool NotificationActive = false;

  // With `show` false, the banner gives way to the quest screen.
  void ShowHideNotification(bool show, const std::vector<const QuestInfo*>& paid = {}, int questCount = 0);
  void HideNotification();
  void OnClickNotification();

  // The clock: quest days and weeks are UTC ones (quest_clock.cpp).
  bool useLocalTime = false, receivedTimeFromInternet = false;
  std::string remainingTimeForDailyQuest;

  void EnableInternetTime();
  static void ResetWeeklyQuests();
  static DateTime GetNextWeekday(DateTime start, int dayOfWeek);
  double GetRemainingTimeDaily() const { return secondsRemainingDaily; }
  double GetRemainingTimeWeekly() const { return secondsRemainingWeekly + 1; }

  // The day's draw (quest_draw.cpp).
  void GenerateTodaysQuests();
  static std::vector<int> GenerateRandom(int count, int min, int max);

 private:
  void onCreate() override;
  void onFirstFrame() override { StartClock(); }
  void onFocus(bool focused) override;

  Routine CheckSoon();
  bool CanPayTasks() const;
  void PayFinishedTasks();
  void LoadQuestsUnlocked();
  static void ReportTask(int slot, double dailySecondsLeft, double weeklySecondsLeft);
  void ReportUnfinishedTasks() const;
  void HideCanvas();

  void StartClock();
  Routine RunClock();
  std::optional<DateTime> TimeFrom(const std::string& header) const;
  static void CountDeferredProgress();
  bool CheckWeek();
  void StoreWeekEnd();
  bool BeginsNewDay(bool migrated);
  bool BeginsNewDayByText();
  void RefreshCountdown();
  void PassMidnight();

  RoutineHandle clock;
  DateTime currentDateTime;  // of the last fetch
  DateTime lastMidnight;     // the last one that the countdown reached
  double secondsRemainingDaily = 0, secondsRemainingWeekly = 0;
  int counterTaskComplete = 0;
  bool canHideCanvas = true, questUnlockAdded = false;
};

}  // namespace tessara
