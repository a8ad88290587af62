#pragma once

#include "engine/fwd.h"

namespace tessara {

// The daily quests' service.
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

  // Does nothing without an instance.
  static void AddProgressForTask(AllQuests quest, int amount);
  static int ClearLevelsInARowCount();
  void EnableInternetTime();
  bool disableQuests = false, receivedTimeFromInternet = false;
  int newQuestAvailable = 0;
  bool NotificationActive = false;
  void CheckIfAnyQuestIsCompleted();
  void HideNotification();
};

}  // namespace tessara
