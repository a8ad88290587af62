/*
 * Gives the game named handles to its saved values, beside plain statics that last for one launch.
 * A Stored member is a constexpr description of a key, a default and optional hooks: assigning to
 * it writes to the store and leaves the object itself unchanged. Hooks tie values together, so
 * that a write to one can update another and an out-of-range number is brought back into range.
 * WordLevelType, a run-time static, decides which level key some of them use. The component itself
 * matters only for its start-up steps.
 */
#pragma once

#include <array>
#include <string>
#include <utility>

#include "core/state/enums.h"
#include "core/state/stored.h"
#include "engine/scene/component.h"

namespace tessara {

// The one table of the game's stored values, and the run-time values that several features share.
// The stored keys and defaults are part of saved games and cloud records: never rename one.
class GameConstants : public Component {
  // These hooks stand above the table because the initializer of a static constexpr member can
  // only name what is declared before it.
  static std::string keyForLevelType(std::string_view plain);
  static void noteLevelChange(int level);
  static void notePayer(int purchased);
  static void copyMiddleOfGame(bool middle);
  static int limitActiveTier(int tier);
  static int limitPurchasedTier(int tier);
  static int limitLevel(int level);
  static std::string limitStoryRoom(std::string room);
  static std::string limitLastRoom(std::string room);
  static std::string limitCurrentRoom(std::string room);

 public:
  // Set in onCreate, so it refers to the component created last; the static members work without
  // it.
  static inline Ref<GameConstants> instance;

  // Economy, boosters and lives.
  static constexpr StoredCount Coins{"Coins", 525};
  static constexpr StoredCount Gems{"Gems", 200};
  static constexpr StoredCount OldCoins{"OldCoins", 525};
  // The three boosters' keys differ from their members: saved games hold "tornado", "fireworks"
  // and "glove".
  static constexpr StoredCount shuffle{"tornado", 3};
  static constexpr StoredCount glass{"fireworks", 3};
  static constexpr StoredCount bulb{"glove", 3};
  static constexpr StoredCount BombBoost1Count{"BombBoost1Count", 3};
  static constexpr StoredCount BombBoost2Count{"BombBoost2Count", 3};
  static constexpr StoredCount BombBoost3Count{"BombBoost3Count", 3};
  // Writing 1 also raises PayerUserType, through notePayer. Write through this member and not the
  // raw key, or the payer flag is missed.
  static constexpr StoredInt NoAdsPurchased{"NoAdsPurchased", 0, {.beforeWrite = notePayer}};
  static constexpr StoredFlag PayerUserType{"PayerUserType"};
  static constexpr StoredInt HeartForeverPurchased{"HeartForeverPurchased"};
  static constexpr StoredInt HeartForeverTemporary{"HeartForeverTemporary"};
  static constexpr StoredInt HeartForeverTemporaryTime{"HeartForeverTemporaryTime"};

  // Word levels and the word game.
  static constexpr StoredInt MiddleOfGame{"MiddleOfGame", 0, {.key = withAppVersion}};
  // The key passes through withAppVersion, as MiddleOfGame's does, so the plain name is not the
  // whole key. A write is also copied into LocalMiddleOfGame as 1 or 0; a write to MiddleOfGame is
  // not.
  static constexpr StoredFlag middleOfTheGameBool{
      "middleOfTheGameBool", false, {.key = withAppVersion, .beforeWrite = copyMiddleOfGame}};
  static constexpr StoredInt TutorialStepWordGame{"TutorialStepWordGame"};
  static constexpr StoredFlag TutorialPlayMatch3Complete{"TutorialPlayMatch3Complete"};
  static constexpr StoredFlag ShuffleTutorial{"ShuffleTutorial"};
  static constexpr StoredFlag GlassTutorial{"GlassTutorial"};
  static constexpr StoredFlag BulbTutorial{"BulbTutorial"};
  static constexpr StoredFlag ExtraWordTutorial{"ExtraWordTutorial"};
  // A new game reads -1, which keeps "nothing written yet" apart from a stored 0.
  // FurnitureRewardUnclaimed does the same.
  static constexpr StoredInt ExtraWordUnclaimed{"ExtraWordUnclaimed", -1};
  static constexpr StoredCount ExtraWordsFoundCount{"ExtraWordsFoundCount"};
  static constexpr StoredCount ExtraWordRewardUnclaimedValue{"ExtraWordRewardUnclaimedValue"};
  static constexpr StoredCount WordsWithLetterECount{"WordsWithLetterECount"};
  static constexpr StoredCount WordsWith4LetterCount{"WordsWith4LetterCount"};
  static constexpr StoredCount WordsWith5LetterCount{"WordsWith5LetterCount"};
  static constexpr StoredCount WordsWith6LetterCount{"WordsWith6LetterCount"};
  static constexpr StoredCount UniqueWordsFoundCount{"UniqueWordsFoundCount"};
  static constexpr StoredCount ComplimentCounterQuest{"ComplimentCounterQuest"};
  static constexpr StoredInt WatchedAdOnLevelEnd{"WatchedAdOnLevelEnd"};
  static constexpr StoredFlag AdWatchedOnceInMatchThree{"AdWatchedOnce"};
  static constexpr StoredInt LevelBundleVersion{"LevelBundleVersion"};
  static constexpr StoredInt CurrentLevelBundleVersion{"CurrentLevelBundleVersion"};

  // Rooms, stories and their tutorials. A stored room that is none reads as the room of the progress; the older
  // screens' levelToStart is refused where it is used, and leaves their player to choose.
  static constexpr StoredText currentStorySceneName{"currentStoryRoom", "Story1", {.limit = limitCurrentRoom}};
  // Unlike currentStorySceneName, this and LastStorySceneName do not accept the Christmas room's
  // name: their hooks test isStoryRoom alone.
  static constexpr StoredText ActiveStorySceneName{"ActiveStorySceneName", "Story1", {.limit = limitStoryRoom}};
  static constexpr StoredText LastStorySceneName{"LastStorySceneName", "Story1", {.limit = limitLastRoom}};
  static constexpr StoredText levelToStart{"levelToStart"};
  static constexpr StoredInt ActiveSceneValue{"ActiveSceneValue"};
  static constexpr StoredInt InsideRoom{"InsideRoom"};
  static constexpr StoredInt LastWorkingRoom{"LastWorkingRoom"};
  static constexpr StoredText CurrentStory{"CurrentStory", "Cooper"};
  static constexpr StoredCount TotalRoomsCompleted{"TotalRoomsCompleted"};
  static constexpr StoredCount TotalFurnitureUnlocked{"TotalFurnitureUnlocked"};
  static constexpr StoredFlag NormalRoomCompleted{"NormalRoomCompleted"};
  static constexpr StoredInt FurnitureRewardAvailable{"FurnitureRewardAvailable"};
  static constexpr StoredInt FurnitureRewardAvailableType{"FurnitureRewardAvailableType"};
  static constexpr StoredCount FurnitureRewardAvailableCount{"FurnitureRewardAvailableCount"};
  static constexpr StoredInt FurnitureRewardUnclaimed{"FurnitureRewardUnclaimed", -1};
  static constexpr StoredCount FurnitureRewardUnclaimedValue{"FurnitureRewardUnclaimedValue"};
  static constexpr StoredInt CurrentStoriesContentVersion{"CurrentStoriesContentVersion"};
  static constexpr StoredInt TutorialStep{"TutorialStep"};
  static constexpr StoredFlag TutorialComplete{"TutorialComplete"};
  static constexpr StoredFlag ShowTutorialAfterBlueprint{"ShowTutorialAfterBlueprint"};
  static constexpr StoredFlag TutorialBluePrintComplete{"TutorialBluePrintComplete"};
  static constexpr StoredFlag EditDesignTutorialComplete{"EditDesignTutorialComplete"};

  // Story chapter locks of the start menu.
  static constexpr StoredInt EvaUnlocked{"EvaUnlocked"};
  // The animation keys do not follow the members' names, and their case varies: "evaAnimation"
  // here, "RachelAnimation" further down.
  static constexpr StoredInt ShowedEvaStoryUnlockAnimation{"evaAnimation"};
  static constexpr StoredInt ThreeUnlocked{"ThreeUnlocked"};
  static constexpr StoredInt ShowedThreeStoryUnlockAnimation{"threeAnimation"};
  static constexpr StoredInt FourUnlocked{"FourUnlocked"};
  static constexpr StoredInt ShowedFourStoryUnlockAnimation{"fourAnimation"};
  static constexpr StoredInt FiveUnlocked{"FiveUnlocked"};
  static constexpr StoredInt ShowedFiveStoryUnlockAnimation{"fiveAnimation"};
  static constexpr StoredInt RachelUnlocked{"RachelUnlocked"};
  static constexpr StoredInt ShowedRachelStoryUnlockAnimation{"RachelAnimation"};
  static constexpr StoredInt SevenUnlocked{"SevenUnlocked"};
  static constexpr StoredInt ShowedSevenStoryUnlockAnimation{"sevenAnimation"};
  static constexpr StoredInt EightUnlocked{"EightUnlocked"};
  static constexpr StoredInt ShowedEightStoryUnlockAnimation{"eightAnimation"};
  static constexpr StoredInt NineUnlocked{"NineUnlocked"};
  static constexpr StoredInt ShowedNineStoryUnlockAnimation{"nineAnimation"};

  // Seasonal and live events.
  static constexpr StoredFlag XMasEffectsOn{"XMasEffectsOn"};
  static constexpr StoredInt ChristmasCompleted{"ChristmasCompleted"};
  static constexpr StoredInt ShowedChristmasStoryUnlockAnimation{"christmasAnimation"};
  static constexpr StoredInt ShowedChristmasStoryUnlockAnimationBefore{"christmasAnimationBefore"};
  static constexpr StoredInt CurrentChristmasLevel{"CurrentChristmasLevel", 544};
  static constexpr StoredCount ChristmasCoins{"ChristmasCoins"};
  static constexpr StoredInt isPlayingEventLevel{"isPlayingEventLevel"};
  static constexpr StoredInt StartedLevelWhenEventWasRunning{"StartedLevelWhenEventWasRunning"};
  static constexpr StoredInt EventLevelTest{"EventLevelTest", 1};
  static constexpr StoredInt EventLevel{"EventLevel", 1};

  // Quests and the daily login bonus.
  static constexpr StoredCount QuestRefreshCount{"QuestRefreshCount"};
  // With -1 as the default, a new game does not match a quest version of 0.
  static constexpr StoredInt CurrentQuestVersion{"CurrentQuestVersion", -1};
  static constexpr StoredFlag RoomCompleteQuestDone{"RoomCompleteQuestDone"};
  static constexpr StoredCount PurchaseMagicalBoosterForQuest{"PurchaseMagicalBoosterForQuest"};
  static constexpr StoredCount PurchaseBoosterForQuest{"PurchaseBoosterForQuest"};
  static constexpr StoredFlag inappDoneForQuest{"inappDoneForQuest"};
  static constexpr StoredFlag WatchedAdForQuest{"WatchedAdForQuest"};
  static constexpr StoredCount DailyBonusCount{"DailyBonusCount"};
  // This flag and the next start as true, so a new game reads both as collected until something
  // writes false.
  static constexpr StoredFlag DailyBonusCollected1{"DailyBonusCollected1", true};
  static constexpr StoredFlag DailyBonusCollected2{"DailyBonusCollected2", true};
  static constexpr StoredInt DailyBonusRandom1{"DailyBonusRandom1"};
  static constexpr StoredInt DailyBonusRandom2{"DailyBonusRandom2"};
  static constexpr StoredFlag DailyBonusCollected{"DailyBonusCollected"};
  static constexpr StoredInt ABDailyLoginStartLevel{"ABDailyLoginStartLevel", 12};

  // Special deals and the piggy bank.
  static constexpr StoredCount SpecialDealsCompleted{"SpecialDealsCompleted"};
  static constexpr StoredInt SpecialDealsReset{"SpecialDealsReset"};
  static constexpr StoredCount SpecialDealsRepeatCounter{"SpecialDealsRepeatCounter"};
  static constexpr StoredInt ShouldStartDeal{"ShouldStartDeal"};
  static constexpr StoredInt CurrentDealNumber{"CurrentDealNumber"};
  // Limited to 0 through 3, which lets it index the piggy arrays below directly; a 7 counts as 3.
  static constexpr StoredInt PiggyActiveIndex{"PiggyActiveIndex", 0, {.limit = limitActiveTier}};
  // Its range starts one lower than the active index: -1, the default, lies below the first tier
  // and must not be used as an array index.
  static constexpr StoredInt PiggyPurchasedIndex{"PiggyPurchasedIndex", -1, {.limit = limitPurchasedTier}};
  static constexpr StoredInt NextPiggyBankStartLevel{"NextPiggyBankStartLevel", 26};
  static constexpr StoredCount GemsPiggyBank{"GemsPiggyBank"};
  static constexpr StoredCount LastGemsPiggyBank{"LastGemsPiggyBank"};
  static constexpr StoredCount LastButtonGemsPiggyBank{"LastButtonGemsPiggyBank"};
  static constexpr StoredFlag gameWinOnceForPiggy{"gameWinOnceForPiggy"};
  static constexpr StoredFlag PiggyBankOffFromServer{"PiggyBankOffFromServer"};
  static constexpr StoredFlag PiggyBankTutorialSeen{"PiggyBankTutorialSeen"};
  static constexpr StoredFlag PiggyPurchased{"PiggyPurchased"};
  static constexpr StoredText PiggyEndDateTime{"PiggyEndDateTime"};
  static constexpr StoredFlag PiggyReviewModeOn{"PiggyReviewModeOn"};

  // Settings, launches and reminders.
  static constexpr StoredText Language{"Language", "English"};
  static constexpr StoredInt LanguageButtonNumber{"LanguageButtonNumber"};
  // The default of exactly 1 matters to the settings switches: they turn off only a volume equal
  // to 1, so the first tap in a new game silences the sound. Both volume keys contain a space.
  static constexpr StoredFloat SFXVolume{"SFX Volume", 1};
  static constexpr StoredFloat MusicVolume{"Music Volume", 1};
  static constexpr StoredFlag Notification{"notification", true};
  static constexpr StoredFlag GameRated{"GameRated1"};
  static constexpr StoredCount NewGameLaunchCounter{"NewGameLaunchCounter"};
  static constexpr StoredCount GameLaunchCounterForRate{"RateLaunchCounter"};
  static constexpr StoredCount GameLaunchCounterReal{"RealLaunchCounter"};
  static constexpr StoredInt DailyBonusSubtitleKeyNumber{"DailyBonusSubtitleKeyNumber"};
  static constexpr StoredInt OneDaysubtitleKeyNumber{"OneDaysubtitleKeyNumber"};
  static constexpr StoredInt TwoDaysubtitleKeyNumber{"TwoDaysubtitleKeyNumber"};
  static constexpr StoredInt ThreeDaysubtitleKeyNumber{"ThreeDaysubtitleKeyNumber"};
  static constexpr StoredInt SevenDaysubtitleKeyNumber{"SevenDaysubtitleKeyNumber"};
  static constexpr StoredInt FourteenDaysubtitleKeyNumber{"FourteenDaysubtitleKeyNumber"};
  static constexpr StoredInt RemoveAdCrossPromoCounter{"RemoveAdCrossPromoCounter", 1};

  // The word level. The first two follow WordLevelType; the others ignore it. Levels count from 1.
  static constexpr StoredInt Level{"Level", 1, {.key = keyForLevelType, .limit = limitLevel}};
  // Uses "OriginalLevel", or "ChallengeOriginalLevel" during a challenge. A write through it first
  // calls noteLevelChange, which the other level members do not.
  static constexpr StoredInt OriginalLevel{
      "OriginalLevel", 1, {.key = keyForLevelType, .limit = limitLevel, .beforeWrite = noteLevelChange}};
  // The same stored number as Level outside a challenge, just as ChallengeLevel is the same number
  // as Level during one. Use these fixed members when the result must not depend on WordLevelType.
  static constexpr StoredInt NormalLevel{"Level", 1, {.limit = limitLevel}};
  static constexpr StoredInt NormalOriginalLevel{"OriginalLevel", 1, {.limit = limitLevel}};
  static constexpr StoredInt ChallengeLevel{"ChallengeLevel", 1, {.limit = limitLevel}};
  // Both this and IsChallengeLevel are false for EWordLevelType::None, so neither is the negation
  // of the other.
  static bool IsNormalLevel() { return WordLevelType == EWordLevelType::Normal; }
  static bool IsChallengeLevel() { return WordLevelType == EWordLevelType::Challenge; }
  static int GetIsLevelUnlocked(int level);
  static void SetIsLevelUnlocked(int level);

  // Only a stored 1 counts. The name must be spelled as currentStorySceneName gives it, since
  // SetStoryToComplete builds its key from that.
  static bool IsStoryCompleted(const std::string& sceneName);
  // Marks the room being played, currentStorySceneName.
  static void SetStoryToComplete();

  // The three arrays run in parallel, one entry per tier: index 0 pairs 400 with 600 and
  // "piggyBankTitle1". A new tier needs an entry in each, since the last valid index is taken from
  // piggymaxgems alone.
  static constexpr std::array piggymingems{400, 450, 500, 600};
  static constexpr std::array piggymaxgems{600, 700, 800, 1000};
  static constexpr std::array piggylocalizeids{"piggyBankTitle1", "piggyBankTitle2", "piggyBankTitle3",
                                               "piggyBankTitle4"};
  // Four entries give 3, the upper bound for both the active and the purchased tier.
  static constexpr int PiggyMaxTierIndex = piggymaxgems.size() - 1;
  // The array's [] does no range check, so this and the getters below rely on limitActiveTier
  // keeping the index within bounds.
  static int PiggyMinValue() { return piggymingems[PiggyActiveIndex]; }
  static int PiggyMaxValue() { return piggymaxgems[PiggyActiveIndex]; }
  // What the piggy bank's button shows: it is full at the tier's most.
  static int PiggyGemsShown() { return std::min<int>(GemsPiggyBank, PiggyMaxValue()); }
  static std::string PiggyActiveLocalizeId() { return piggylocalizeids[PiggyActiveIndex]; }
  static int lifes();

  static bool isUltraWideDevice();
  static bool isIpad();
  static bool isLowEndDevice() { return false; }
  // By the device's date: 1 while the event runs, 2 for the rest of the year after it, otherwise 0.
  static int isChristmasEventOn();
  // "6-10": the bucket that holds a number.
  static std::string GetRangeForNumber3(int number);
  // The width sets the bucket: 6 gives "6-10" here and "1-10" from GetRangeForNumber10.
  static std::string GetRangeForNumber5(int number);
  static std::string GetRangeForNumber10(int number);
  // Buckets widen with the number: steps of 50 below 1000, then of 1000, and one open bucket,
  // "10000+", at the top.
  static std::string GetRangeForNumberLarge(int number);
  static std::pair<int, int> GetFolderFromLevel(int level);

  // Run-time values, which start afresh at every launch.
  enum class BombBoosts { NONE, JAM, SIMPLEBOMB, HORIZONTALBOMB, VERTICALBOMB, CAKE, SPARCKLE };
  static constexpr int levelToStartQuests = 20;
  static constexpr int dynamicLivesCostPerMin = 3;
  static constexpr bool editDesignModeEnabled = true;
  // Selects the keys behind Level and OriginalLevel. If it changes between reading and writing one
  // of them, the write lands on the other kind of level, so do both under the same type.
  static inline EWordLevelType WordLevelType = EWordLevelType::Normal;
  static inline EScreenType loadScreen = EScreenType::Menu;
  static inline EScreenType currentScreen = EScreenType::None;
  static inline int maxNumberOfMatch3Levels = 400;
  static inline int GameLevelForCloudSync = 1;
  // Statics without an initializer start at 0. LocalMiddleOfGame takes its value from writes to
  // middleOfTheGameBool.
  static inline int currentLivesCost, completedMatch3LevelsWOQuitting, StartLevel, NormalStartLevel, LocalMiddleOfGame;
  static inline std::string eventFolderName, SyncDataText;
  // Zero-initialized, which means NONE as long as NONE stays the first entry of BombBoosts.
  static inline BombBoosts bombBoost1, bombBoost2, bombBoost3;
  // These start as false. XMasEffectsOnLocal is separate from the stored XMasEffectsOn, whose
  // entry has no hook to copy a write across.
  static inline bool comingBackFromStory, visitingAssetBundleRoom, updatingBuggyBundles, gamewin, XMasEffectsOnLocal,
      WordGameActive, adLoadingShowed, dailyLoginCollectedBeforeQuest, tutorialRestrictionsInLevelSelect1ON,
      dontPlayUnlockSounds, playingEvent, isPlayingEventTestLevel, specialDealClosedJustNow, blueprintTutorial,
      SkipOnLaunchInterstitial, languageFromSettings, showingAdForFurnitureReward;
  // What the purchase step leaves for the purchase events to report.
  static inline std::string PackPurchaseId = "na", PackPrice = "na", PackPriceOrignal = "na", PackCurrencyCode = "na",
                            PackFailureReason = "na";

 private:
  void onCreate() override { instance = this; }
  // Adjusts the piggy bank's tier, so that step needs a live component, unlike the static members.
  void onFirstFrame() override;
};

}  // namespace tessara
