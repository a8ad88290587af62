#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analytics/analytics_types.h"
#include "analytics/impression_trail.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/fwd.h"

namespace tessara {

class DontDestroy;

// The game's one analytics hub, a component of the hub object: it sends the events, keeps the counters and timers they
// report, and decides the new-install variant. Reach it with analytics():
// `analytics().LogFirebaseEvent_ButtonTap("no")`.
class AnalyticsHandler : public Component {
 public:
  using Name = const std::string&;
  // An event's parameter, whose value is always sent as text.
  struct Parameter {
    Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    Parameter(std::string name, std::int64_t number) : Parameter(std::move(name), std::to_string(number)) {}
    static Parameter Flag(std::string name, bool flag) { return {std::move(name), flag ? "True" : "False"}; }

    std::string name, value;
  };
  using Parameters = std::vector<Parameter>;

  // Start-up, called by the hub: CheckUserStatus on creation, Initialise on its first frame, Init once it has web time.
  void CheckUserStatus();
  void Initialise(DontDestroy& hub);
  void Init(DontDestroy& hub);
  // Until then every event is dropped.
  bool IsInitialised() const { return isInitialized && firebaseInitialised; }
  // The new-install variant; StoredVariant reads it from the save, before there is a handler.
  bool _version_2_7_1 = false;
  static bool StoredVariant();
  bool IsEqualAndAboveVersion_2_7_1() const { return _version_2_7_1; }

  // Screens. A root logs "panel", a popup its name, and "" on closing; `skip` leaves the trail out of it.
  void SetStoryPanelType(EStoryPanelType kind) { trail.SetStoryPanelType(kind); }
  void SetGamePanelType(EGamePanelType kind) { trail.SetGamePanelType(kind); }
  void LogFirebaseEvent_Impression(Name ui_impression, bool log = true, bool skip = false);
  void LogFirebaseEvent_ButtonTap(Name buttonName, bool skip = false);

  // Economy. The balance is the one after the change.
  void LogFirebaseEvent_Source(ESourceItemType item, int source_amount, bool adViewed, int balance,
                               bool forceImpression = false, Name myImpression = "na");
  void LogFirebaseEvent_Sink(ESourceItemType item, int sink_amount, int balance);
  bool firebaseDiscountedOffer = false;  // the coming purchase is at half price
  std::string firebaseRewardValue;       // the gems of the coming piggy-bank purchase
  void LogFirebaseEvent_IAP(EStoreItemType item);
  void LogFirebaseEvent_IAPFailed(EStoreItemType item);
  void LogFirebaseEvent_TimeSpent();

  // Word levels. Layers count from 1.
  void SetMainWordLevelParametersOnce(int hexLayerCount, int levelWordTarget);
  void SetMainWordLevelParameters(int hexLayerCount, int hexLayerIndex);
  // The finger releases on the current layer.
  int FbMainLevelTotalAttempts() const;
  void SetFbMainLevelTotalAttempts(int value);
  void SetFbMainLevelAlignmentShuffle(int value);
  void LogFirebaseEvent_WordFound(Name word);
  void LogFirebaseEvent_ExtraWordFound(Name word);
  void LogFirebaseEvent_LevelPlayed(bool completed);

  // Play time, which leaves out the background.
  void ApplicationPauseOrQuit(bool pause);
  void UpdateEventTimeSinceLastLevel();
  void RecondEventTimeSinceLastLevel();

  // Rooms.
  bool storyCompleted = false;
  void SetStoryName(Name sceneName);
  void SetStoryDownloaded(bool downloaded);
  void SetRoomActive(bool active);
  void LogFirebaseEvent_RoomVisited();
  void LogFirebaseEvent_RoomComplete();
  void LogFirebaseEvent_DecorPlaced(Name decorId, Name decorName, int version, bool rewarded, int price);

  // Adverts.
  std::string adsPlacementType = "na";
  void LogFirebaseEvent_AdViewStart();
  void LogFirebaseEvent_AdViewComplete(bool adHasClicked, Name adProvider, Name adValue, Name precisionType,
                                       bool adSkipped, Name adUnitId, Name currencyCode, Name adPartner);
  void LogFirebaseEvent_NoAdScreenViewed(Name failureReason);

  // Reminders, quests, the daily login, tutorials and the install campaign.
  void LogFirebaseEvent_NotificationSent(Name campaign_id, Name campaign_name);
  void LogFirebaseEvent_NotificationOpened(Name campaign_id, Name campaign_name);
  void LogFirebaseEvent_QuestBoxReceived(Name boxType, Name boxName, Name boxTarget, Name dailyPoints,
                                         Name weeklyPoints, Name daily_time_remaining, Name weekly_time_remaining);
  void LogFirebaseEvent_QuestTaskStatus(Name task_id, Name task_category, Name task_status, Name task_goal_target,
                                        Name task_goal_reached, Name task_button_clicked, Name daily_time_remaining,
                                        Name weekly_time_remaining);
  void LogFirebaseEvent_DailyLogin(Name dayStreak, Name rewardNames, Name rewardCounts);
  void LogFirebaseEvent_TutorialEvent(Name tutorial_id, Name tutorial_name, Name tutorial_rank);
  // An onboarding step from 1 to 41, sent only in the new-install variant.
  void LogFirebaseSubEvent_TutorialSubEvent(int step);
  void LogFirebaseEvent_UserCampaign(Name referrer_url);

 private:
  void ConfigFirebase();
  Routine ConfigFirebaseEnumerator();
  void LogFirebaseEvent_GameStarted();
  void LogFirebaseEvent_ClientDevice();
  void LogFirstLaunch();

  DateTime TakeCurrentTime();
  void InitializeStaticValues();
  void InitializeVariableValues();
  std::string ReportedRoom(Name sceneName) const;
  // `forDevelopers` goes to the test-mode log only.
  void Send(Name event, const Parameters& own, const Parameters& forDevelopers = {});
  void LogInTestMode(Name heading, const Parameters& lines) const;
  static Parameters Joined(std::initializer_list<Parameters> blocks);

  void ForgetPurchase();
  void ResetMainWordLevelParameters();
  void FoldTimers(DateTime now);
  Parameters Room() const;
  Parameters Placement() const;
  Parameters AdPlacement() const;

  Routine SetupAirbridgeIntegration();
  void Attribute(Name category, Json fields, Name logName, const Parameters& logLines) const;
  void AttributeGameStart();
  void AttributePurchase(Name packId);
  void AttributeAdRevenue(Name adUnitId, Name adProvider, Name adValue, Name precisionType, Name currencyCode,
                          Name adPartner);
  void StartRecording();
  void StopRecording();

  RoutineHandle readiness;
  bool testMode = false;
  bool isInitialized = false, firebaseInitialised = false, airbridgeInitialised = false;
  bool startRecording = false;

  int gameLaunchCounter = 1;
  std::string userId = "na";
  Parameters staticValues, variableValues;
  DateTime currentDateTime;  // as last taken, without the time in the background
  ImpressionTrail trail;

  int LevelWordTargetCount = 0, LevelHexLayerCount = 0, LevelHexLayerIndex = 0;
  int FbMainLevelHexTotalAttempts = 0;  // the wrong tries before the coming word
  bool wordGameActive = false;

  std::string storyName = "na";
  bool storyReDownloaded = false, roomActive = false;

  std::int64_t adViewStartTime = 0;
  Parameters adViewPlacement = AdPlacement();  // as it was when the advert started
};

// The hub's handler. While there is no hub, one that sends nothing, so a caller needs no guard.
AnalyticsHandler& analytics();

}  // namespace tessara
