/*
 * Holds the fixed table of task kinds and turns an entry and its target into text for the player
 * or a tag for completion. A kind's number in the enumeration is its index in the table, which
 * lets lookups go straight to the row, and a compile-time check guards that order. Texts come from
 * the translations, with the target filled in.
 */
#include "rewards/quests/quest_table.h"

#include "core/hub/dont_destroy.h"
#include "engine/base/strings.h"

namespace tessara {
namespace {

using enum QuestManager::AllQuests;

constexpr bool kNotTwoDaysRunning = true;

// The targets suit a day of about ten levels.
#define KIND(name) name, #name
// KIND makes the enumerator's spelling the stored key as well, so renaming one would leave the
// saved counter behind. The two numbers bound the target with the second excluded: 90, 181 draws
// 90 to 180, and 1, 2 is always 1.
constexpr QuestInfo kQuests[] = {
    {{}, "0", "icons/tiles", 1, 2, "keepPlaying"},
    {KIND(SPEND_GEMS_RANGE), "icons/gem", 90, 181, "spendGems", "10gem_quest", kNotTwoDaysRunning},
    {KIND(SPEND_MONEY_RANGE), "icons/coin", 1500, 2501, "spendCoins", "spend2000_quest"},
    {KIND(SHARE_GAME), "quests/share", 1, 2, "shareGame", "sharegame_quest", kNotTwoDaysRunning},
    {KIND(UNLOCK_FURNITURE_RANGE), "icons/sofa", 2, 6, "unlockFurniture", "unlock5newfurniture_quest"},
    {KIND(MAKE_IN_APP_PURCHASE), "icons/shop", 1, 2, "makePurchase", "makeinapp_quest", kNotTwoDaysRunning},
    {KIND(USE_2_5_BOOSTERS_IN_LEVEL), "icons/bulb", 2, 6, "useBoosters", "use2magicbooster_quest"},
    {KIND(CLEAR_LEVELS_IN_ROW), "quests/streak", 1, 2, "clearLevelsInARow", "clear5levels_quest"},
    {KIND(CLEAR_LEVELS_WITH_QUIT), "icons/trophy", 5, 13, "clearLevels", "clear12levels_quest"},
    {KIND(EARN_MONEY), "icons/coins", 1500, 3001, "earnCoins", "earn3000coins_quest"},
    {KIND(WATCH_AD_FOR_2X_REWARD), "icons/video", 1, 2, "watchVideo", "watchanad2x_quest"},
    {KIND(FEEDBACK), "quests/feedback", 1, 2, "giveFeedback", "feedback_quest", kNotTwoDaysRunning},
    {KIND(COLLECT_DAILY_LOGIN_BONUS), "icons/calendar", 1, 2, "collectDailyBonus", "dailyloginbonus_quest"},
    {KIND(COMPLETE_ROOM), "quests/room", 1, 2, "completeRoom", "complete1room_quest", kNotTwoDaysRunning},
    {KIND(USE_BOOSTER_IN_MATCH_THREE), "icons/shuffle", 1, 2, "useBooster", "use1magicbooster_complete"},
    {KIND(PURCHASE_BOOSTER), "icons/glass", 1, 2, "buyBooster", "", kNotTwoDaysRunning},
    {KIND(EARN_GEMS), "icons/gems", 20, 51, "earnGems", "earn20gems_quest"},
    {KIND(EARN_MAGIC_BOOSTERS), "icons/gift_plum", 2, 4, "earnBoosters", "earn3magicboosters_quest"},
    {KIND(PURCHASE_MAGICAL_BOOSTER), "icons/bulb", 2, 4, "buyBoosters", "buy2magicbooster_quest", kNotTwoDaysRunning},
    {KIND(GET_FURNITURE_BONUS), "icons/gift", 1, 2, "furnitureBonus", "unlock1furniture_quest"},
    {KIND(FIND_EXTRA_WORDS), "icons/jar", 4, 11, "findExtraWords", "find10extra_quest"},
    {KIND(FIND_WORDS), "icons/dictionary", 25, 51, "findWords"},
    {KIND(FIND_WORDS_WITH_ALPHABET_A), "icons/dictionary", 12, 26, "findWordsWithE"},
    {KIND(FIND_WORD_WITH_4_ALPHABETS_ONLY), "quests/letters4", 6, 13, "findWordsOf4"},
    {KIND(FIND_WORD_WITH_5_ALPHABETS_ONLY), "quests/letters5", 5, 11, "findWordsOf5"},
    {KIND(FIND_WORD_WITH_6_ALPHABETS_ONLY), "quests/letters6", 3, 8, "findWordsOf6"},
    {KIND(GET_COMPLIMENT_IN_WORD), "quests/compliment", 4, 10, "getCompliments"},
};
#undef KIND

// Compares each row's kind with its index; the placeholder's empty braces give 0. A new kind needs
// its row at the same position, or lookups by kind would find another task.
constexpr bool eachKindIsAtItsNumber() {
  for (int i = 0; i < std::ssize(kQuests); ++i)
    if (static_cast<int>(kQuests[i].quest) != i) return false;
  return true;
}
static_assert(eachKindIsAtItsNumber());

}  // namespace

std::span<const QuestInfo> allQuestsInfo() { return kQuests; }

const QuestInfo& questInfoAt(int position) {
  // Positions may come from saved values, so -1 or 27, with rows 0 to 26, falls back to the
  // placeholder instead of reading outside the table.
  return kQuests[position >= 0 && position < countOf(kQuests) ? position : 0];
}

std::string QuestInfo::Describe(int target) const {
  // A row of cleared levels counts as one task, so its target is 1. The player is shown the stored
  // length of the row instead, for example 7 levels.
  const int shown = quest == CLEAR_LEVELS_IN_ROW ? QuestManager::ClearLevelsInARowCount() : target;
  // The counted form lets the wording follow the number. When there is none, the plain term is
  // used with the number in place of "XX".
  const std::string counted = DontDestroy::TranslateCount(std::string("Quests/") + descriptionKey, shown);
  return counted.empty() ? questText(descriptionKey, std::to_string(shown)) : counted;
}

std::string QuestInfo::CompletionTag(int target) const {
  // The tag spells out an amount, so a target of 1 has its own. Other targets and kinds use the
  // row's tag, which may be empty.
  return quest == PURCHASE_MAGICAL_BOOSTER && target == 1 ? "buy1magicbooster_quest" : completionTag;
}

std::string questText(const std::string& key, const std::string& value) {
  return replaceAll(DontDestroy::Translate("Quests/" + key), "XX", value);
}

}  // namespace tessara
