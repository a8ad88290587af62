#include "cloud/record/record_table.h"

#include "engine/io/resources.h"
#include "engine/io/store.h"
#include "rewards/quests/quest_table.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "shop/special_deals/deals_info.h"

namespace tessara {
namespace {

using namespace field;

constexpr int kDailyRewardDays = 6;  // the seventh day stores no gift
constexpr int kEventRoom = 100;
constexpr int kNotCarried = -1;
static_assert(maxNumberOfRooms < kEventRoom);

Keys numbered(const std::string& prefix, int count) {
  Keys keys;
  for (int i = 0; i < count; ++i) keys.push_back(prefix + std::to_string(i));
  return keys;
}

Keys suffixed(Keys keys, const char* suffix) {
  for (std::string& key : keys) key += suffix;
  return keys;
}

// The record's furniture lists go by position in this table, so new names belong at its end.
Keys allFurnitureNames() {
  Keys names;
  for (const Json& name : parseJson(resources().require("tables/furniture_names.json"))) names.push_back(asText(name));
  return names;
}

Keys questNames(std::span<const QuestInfo> quests) {
  Keys names;
  for (const QuestInfo& quest : quests) names.push_back(quest.name);
  return names;
}

// Rooms are played in order, so the highest one with a flag stands for all below it.
RecordField highestRoom(const std::string& key, const char* suffix) {
  const auto flagOf = [suffix](int room) { return fmt::format("Story{}{}", room, suffix); };
  return {key, 0,
          [=] {
            int room = maxNumberOfRooms;
            while (room > 0 && store().getInt(flagOf(room)) != 1) --room;
            return room;
          },
          [=](const Json& value) {
            const int highest = std::min(asInt(value), kEventRoom - 1);
            for (int room = 1; room <= std::max(highest, maxNumberOfRooms); ++room)
              store().setInt(flagOf(room), room <= highest);
          },
          atLeast(0)};
}

RecordField exactRoomFlag(const std::string& key, const std::string& stored) {
  RecordField exact = integer(key, stored).whenAbsent(kNotCarried);
  exact.restore = [write = exact.restore](const Json& value) {
    if (value != kNotCarried) write(value);
  };
  return exact;
}

RecordField emptiedByRestore(const std::string& key, const std::string& stored) {
  RecordField emptied = text(key, stored);
  emptied.restore = [stored](const Json&) { store().setText(stored, ""); };
  return emptied;
}

RecordFields dealFields(int number, const std::string& name) {
  RecordFields fields;
  for (const int part : {1, 2}) {
    const std::string half = fmt::format("_x{}", part), marker = partMarker(number, part);
    const std::string click = fmt::format("BuyDeal{}Part{}Click", number, part);
    fields.insert(fields.end(),
                  {integer("dk" + half, marker), integer("lc" + half, marker + "loopCount"),
                   integer("bdc" + half, click), integer("bdcl" + half, click + "Level"),
                   integer("nacbdc" + half, "NAC" + click), integer("nacbdcl" + half, "NAC" + click + "Level")});
  }
  fields.insert(fields.end(), {text("st", name + "startTime"), integer("lnc", name + "launch"),
                               integer("exp", name + "expired"), integer("cdexp", name + "cooldownExpired")});
  return fields;
}

RecordField specialDeals(const std::string& key) {
  std::vector<RecordFields> deals;
  for (const DealsInfo& deal : standardDeals()) deals.push_back(dealFields(countOf(deals) + 1, deal.dealName));
  RecordField list{key, Json::array(),
                   [deals] {
                     Json list = Json::array();
                     for (const RecordFields& deal : deals) list.push_back(captureFields(deal));
                     return list;
                   },
                   [deals](const Json& list) {
                     for (std::size_t i = 0; i < std::min(deals.size(), list.size()); ++i)
                       restoreFields(deals[i], list[i]);
                   }};
  // Every deal object has the same keys, with the same ranges.
  RecordField deal{key, Json::object(), nullptr, nullptr};
  deal.fits = [fields = dealFields(1, "")](const Json& object) { return readFields(fields, object).has_value(); };
  return entriesLike(std::move(list), deal);
}

RecordField timedRewards(const std::string& key) {
  return {key, Json::object(),
          [] {
            const auto& handler = TimerBaseRewardHandler::Instance;
            return handler ? handler->GetSaveDataForCloudSave() : Json::object();
          },
          [](const Json& node) {
            if (const auto& handler = TimerBaseRewardHandler::Instance) handler->SetSaveDataForCloudSave(node);
          }};
}

}  // namespace

// Saved records rely on these keys: never rename one.
RecordFields recordTable() {
  const Keys furniture = allFurnitureNames();
  const Keys panelKinds{"NONE", "main", "clients", "challenges", "dailyChallenges"};
  return {
      // Tutorials, currencies, boosters and settings.
      flag("tut_c", "didtutorialfinish"),
      integer("EditDesignTutorialComplete"),
      integer("piggyTutorialShowed"),
      integer("ShowedQuestUnlock"),
      integer("FirtAnimationQuest"),
      integer("ExtraWordTutorial"),
      count("level", "Level", 1, 1),
      count("gems", "Gems", 200),
      count("coins", "Coins", 525),
      count("piggyGems", "GemsPiggyBank"),
      count("shuffle", "tornado", 3),
      count("bulb", "glove", 3),
      count("glass", "fireworks", 3),
      count("freeShuffle", "freeShuffle"),
      count("freeBulb", "freeBulb"),
      count("freeGlass", "freeGlass"),
      volume("SFX Volume", "SFX Volume"),
      volume("Music Volume", "Music Volume"),
      bit("notificationOn", "notification", 1),
      integer("FurnitureRewardAvailable"),
      integer("FurnitureRewardAvailableType"),
      integer("FurnitureRewardAvailableCount"),
      integer("FurnitureRewardUnclaimed", -1),
      count("FurnitureRewardUnclaimedValue", "FurnitureRewardUnclaimedValue"),

      // Rooms and furniture.
      text("ActiveStorySceneName", "ActiveStorySceneName", "Story1"),
      text("LastStorySceneName", "LastStorySceneName", "Story1"),
      integer("ActiveSceneValue"),
      integer("NormalRoomCompleted"),
      highestRoom("completeTagShown", "completeTagShown"),
      integers("unlocked", furniture),
      integers("option", suffixed(furniture, "_option")),
      integers("eligible", suffixed(furniture, "_canUnlock")),
      highestRoom("lastRoomUnlocked", "Locked"),
      highestRoom("lastRoomCompleted", "Completed"),
      highestRoom("lastRoomComplete", "complete"),
      highestRoom("lastRoomRewarded", "rewarded"),
      highestRoom("roomRewardAvailable", "available"),

      // Purchases and the daily login bonus.
      integer("NoAdsPurchased"),
      integer("PayerUserType"),
      integer("dailyLoginCollectedCount"),
      integer("LastdailyLoginCollected"),
      integer("DailyBonusCount"),
      integer("DailyBonusRandom1"),
      integer("DailyBonusRandom2"),
      integer("DailyBonusCollected1", 1),
      integer("DailyBonusCollected2", 1),
      integers("dailyRewardType", numbered("dailyRewardType", kDailyRewardDays)),
      counts("dailyRewardCount", numbered("dailyRewardCount", kDailyRewardDays)),
      dateDayFirst("dailyLoginDateTime", "dailyBonus"),
      dateDayFirst("returningUserDateTime", "returnUser"),

      // Quests.
      integers("QuestProgressList", questNames(allQuestsInfo().subspan(1))),
      integers("QuestListCurrent", numbered("Quest", QuestManager::dailyQuestsCoutMax)),
      integers("QuestListCountCurrent", numbered("QuestCount", QuestManager::dailyQuestsCoutMax)),
      counts("QuestGems", {"dailyQuestGems1", "dailyQuestGems2", "dailyQuestGems3", "weeklyQuestGems1",
                           "weeklyQuestGems2", "weeklyQuestGems3"}),
      integers("QuestComplete", suffixed(questNames(allQuestsInfo()), "Complete")),
      integer("DailyQuestStars"),
      integer("QuestRefreshed"),
      integer("ResetStarsAfterClaim"),
      integer("QuestStarted"),
      integer("RewardsPending"),
      integer("newQuestAvailable"),
      integer("WeeklyQuestStars"),
      integer("DailyQuestsClaimed20"),
      integer("DailyQuestsClaimed60"),
      integer("DailyQuestsClaimed100"),
      integer("DailyQuestsBackup"),
      integer("WeeklyQuestsClaimed200"),
      integer("WeeklyQuestsClaimed350"),
      integer("WeeklyQuestsClaimed600"),
      integer("weeklyQuestsRewardAvailable"),
      dateText("DailyQuestStartDate", "DailyQuestStartDate"),
      dateText("WeeklyhQuestStartDate", "weeklyQuestDate"),
      integer("ClearLevelsInARowCount"),
      integer("UseHeadstartBoostersTogetherCount"),
      integer("feedbackQuestAvailable"),
      integer("InAppQuestAvailable"),
      integer("ComplimentQuestTarget"),
      integer("inappDoneForQuest"),
      integer("WatchedAdForQuest"),
      integer("PurchaseMagicalBoosterForQuest"),
      integer("ComplimentsForQuest"),
      integer("PurchaseBoosterForQuest"),

      // Special deals.
      integer("deal_rc", "SpecialDealsRepeatCounter"),
      integer("deal_ss", "ShouldStartDeal"),
      integer("deal_rst", "SpecialDealsReset"),
      integer("deal_c", "SpecialDealsCompleted"),
      flag("deal_anac", "ActiveNAC"),
      integer("deal_anacn", "ActiveNACNumber", -1),
      specialDeals("dealsData"),

      // The values of GameConstants. Where one repeats a stored key from above, it is the one that a restore keeps.
      flag("gc_0", "XMasEffectsOn"),
      flag("gc_1", "DailyBonusCollected"),
      flag("gc_2", "RoomCompleteQuestDone"),
      integer("gc_3", "WordsWithLetterECount"),
      integer("gc_4", "WordsWith4LetterCount"),
      integer("gc_5", "WordsWith5LetterCount"),
      integer("gc_6", "WordsWith6LetterCount"),
      integer("gc_7", "UniqueWordsFoundCount"),
      integer("gc_8", "LastWorkingRoom"),
      integer("gc_9", "DailyBonusSubtitleKeyNumber"),
      integer("gc_10", "CurrentQuestVersion", -1),
      flag("gc_11", "GameRated1"),
      flag("gc_12", "AdWatchedOnce"),
      integer("gc_13", "NewGameLaunchCounter"),
      integer("gc_14", "TutorialStepWordGame"),
      flag("gc_15", "ShuffleTutorial"),
      flag("gc_16", "GlassTutorial"),
      flag("gc_17", "BulbTutorial"),
      flag("gc_18", "notification", 1),
      flag("gc_19", "TutorialComplete"),
      flag("gc_20", "TutorialPlayMatch3Complete"),
      flag("gc_21", "ShowTutorialAfterBlueprint"),
      flag("gc_22", "TutorialBluePrintComplete"),
      integer("gc_23", "OneDaysubtitleKeyNumber"),
      integer("gc_24", "ThreeDaysubtitleKeyNumber"),
      integer("gc_25", "TutorialStep"),
      integer("gc_26", "LanguageButtonNumber"),
      count("gc_27", "Coins", 525),
      count("gc_28", "OldCoins", 525),
      constant("gc_29", 0),
      count("gc_30", "Gems", 200),
      integer("gc_31", "SpecialDealsCompleted"),
      integer("gc_32", "SpecialDealsReset"),
      integer("gc_33", "SpecialDealsRepeatCounter"),
      integer("gc_34", "ShouldStartDeal"),
      integer("gc_35", "WatchedAdOnLevelEnd"),
      text("gc_36", "levelToStart"),
      count("gc_37", "Level", 1, 1),
      count("gc_38", "OriginalLevel", 1, 1),
      integer("gc_39", "HeartForeverPurchased"),
      integer("gc_40", "TotalRoomsCompleted"),
      integer("gc_41", "TotalFurnitureUnlocked"),
      integer("gc_42", "HeartForeverTemporary"),
      integer("gc_43", "HeartForeverTemporaryTime"),
      count("gc_44", "EventLevel", 1, 1),
      constant("gc_45", 0),
      integer("gc_46", "MiddleOfGame"),
      flag("gc_47", "middleOfTheGameBool"),
      integer("gc_48", "CurrentDealNumber"),
      text("gc_49", "Language", "English"),
      integer("gc_50", "evaAnimation"),
      integer("gc_51", "EvaUnlocked"),
      integer("gc_52", "threeAnimation"),
      integer("gc_53", "ThreeUnlocked"),
      integer("gc_54", "fourAnimation"),
      integer("gc_55", "FourUnlocked"),
      integer("gc_56", "fiveAnimation"),
      integer("gc_57", "FiveUnlocked"),
      integer("gc_58", "sevenAnimation"),
      integer("gc_59", "SevenUnlocked"),
      integer("gc_60", "eightAnimation"),
      integer("gc_61", "EightUnlocked"),
      integer("gc_62", "nineAnimation"),
      integer("gc_63", "NineUnlocked"),
      integer("gc_64", "ChristmasCompleted"),
      integer("gc_65", "christmasAnimation"),
      integer("gc_66", "christmasAnimationBefore"),
      integer("gc_67", "RachelAnimation"),
      integer("gc_68", "RachelUnlocked"),
      integer("gc_69", "InsideRoom"),
      integer("gc_70", "RateLaunchCounter"),
      integer("gc_71", "RealLaunchCounter"),
      volume("gc_72", "SFX Volume"),
      volume("gc_73", "Music Volume"),
      integer("gc_74", "CurrentStoriesContentVersion"),
      integer("gc_75", "ComplimentCounterQuest"),
      text("gc_76", "CurrentStory", "Cooper"),
      count("gc_77", "BombBoost1Count", 3),
      count("gc_78", "BombBoost2Count", 3),
      count("gc_79", "BombBoost3Count", 3),
      integer("gc_80", "ExtraWordUnclaimed", -1),
      count("gc_81", "ExtraWordsFoundCount"),
      count("gc_82", "ExtraWordRewardUnclaimedValue"),
      integer("gc_83", "NextPiggyBankStartLevel", 26),
      count("gc_84", "GemsPiggyBank"),
      count("gc_85", "LastGemsPiggyBank"),
      count("gc_86", "LastButtonGemsPiggyBank"),
      constant("gc_87", false),
      flag("gc_88", "PiggyPurchased"),
      flag("gc_89", "gameWinOnceForPiggy"),
      text("gc_90", "PiggyEndDateTime"),
      flag("gc_91", "PiggyBankOffFromServer"),
      integer("gc_92", "LevelBundleVersion"),
      integer("gc_93", "CurrentLevelBundleVersion"),
      integer("gc_94", "RemoveAdCrossPromoCounter", 1),
      flag("gc_95", "PiggyBankTutorialSeen"),
      flag("gc_96", "TutorialLevel1Complete"),
      flag("gc_97", "TutorialLevel1_1_0_Complete"),
      flag("gc_98", "TutorialLevel1_1_1_Complete"),
      flag("gc_99", "TutorialMagicShuffle"),
      flag("gc_100", "TutorialMagicGlass"),
      flag("gc_101", "TutorialMagicMissile"),
      flag("gc_102", "TutorialExtraWord"),
      integer("gc_103", "GameLaunchCounterQZV4", -1),
      integer("gc_104", "PiggyPurchasedIndex", -1),
      integer("gc_105", "PiggyActiveIndex"),
      integer("gc_106", "QuestRefreshCount"),
      count("gc_107", "ChallengeLevel", 1, 1).whenAbsent(1),
      count("gc_108", "ChallengeOriginalLevel", 1, 1).whenAbsent(1),
      integer("gc_109", "ABChallengeTriggerCounter", 5).whenAbsent(5),

      // Analytics counters.
      integer("fireb_1", "FbAdImpressionCount"),
      integer("fireb_2", "FbAdSourceEventTriggerOnce"),
      integer("fireb_3", "FbAdCheckForOldUserOnce"),
      integer("fireb_4", "FbAdIsOldUser"),
      integer("fireb_5", "clientsFbMainLevelPlayAttemptCount"),
      integer("fireb_8", "clientsFbMainLevelAlignmentShuffle"),
      integer("fireb_9", "clientsFbMainLevelTotalAttempts"),
      texts("fireb_10", suffixed(panelKinds, "FirebaseRoomsPlayTimeInMinutes"), "0"),
      integers("fireb_11", suffixed(panelKinds, "FirebaseRoomsPlayTimeActive")),
      dateYearFirst("fireb_17", "fb_install_dt"),
      text("fireb_19", "clientsFirebaseAllOverLevelTimeInSeconds", "0").whenAbsent("0"),
      integer("fireb_20", "clientsFirebaseAllOverLevelTimeActive"),
      integer("fireb_21", "RoomMinutesToSecondConverter"),
      texts("fireb_22", suffixed(panelKinds, "FirebaseRoomsOnlyPlayTimeInMinutes"), "0"),
      integer("fireb_23", "dailyLoginStreak"),

      // Level-end rewards.
      integer("newd_3", "ABLevelEndGemsRewardCounter"),
      integer("newd_4", "ABLevelEndCoinsRewardCounter"),
      dateYearFirst("newd_6", "ABLevelEndCoinsGemsRewardDT"),
      emptiedByRestore("newd_7", "ABLevelEndRewards"),
      text("newd_8", "levelEndRewardJson"),

      // The onboarding, which plays rooms 1 and 2 out of order, and the timed rewards.
      bit("v_271_1", "QZV4_Version_2_7_1"),
      bit("v_271_2", "ShowFurnitureArrowSelectionOnce"),
      timedRewards("v_271_3"),
      exactRoomFlag("v_271_s1_1", "Story1Completed"),
      exactRoomFlag("v_271_s1_2", "Story1complete"),
      exactRoomFlag("v_271_s1_3", "Story1Locked"),
      exactRoomFlag("v_271_s1_4", "Story1rewarded"),
      exactRoomFlag("v_271_s1_5", "Story1available"),
      exactRoomFlag("v_271_s1_6", "Story1completeTagShown"),
      exactRoomFlag("v_271_s2_1", "Story2Completed"),
      exactRoomFlag("v_271_s2_2", "Story2complete"),
      exactRoomFlag("v_271_s2_3", "Story2Locked"),
      exactRoomFlag("v_271_s2_4", "Story2rewarded"),
      exactRoomFlag("v_271_s2_5", "Story2available"),
      exactRoomFlag("v_271_s2_6", "Story2completeTagShown"),
  };
}

}  // namespace tessara
