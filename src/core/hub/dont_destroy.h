#pragma once

#include <string>

#include "core/state/stored.h"
#include "engine/base/date_time.h"
#include "engine/fwd.h"

namespace tessara {

class FirebaseRemoteConfigHandler;
class KivoCloudStorage;
class UILoadingHandler1;
class UILoadingHandler2;

enum class EGameBuildType { Prod, Staging, Test };

// The hub of the running game, which survives every scene change. It keeps the trusted time, and once that is known
// starts the outside services one after another.
class DontDestroy : public Component {
 public:
  static inline Ref<DontDestroy> instance;
  static inline Signal<> ChangeOrientation;
  static inline bool hasNotch = false;
  // In test mode, the quests take this date in place of the web time.
  static constexpr StoredText questDateTimeFake{"questDateTimeFake"};

  // Empty for an unknown term.
  static std::string Translate(std::string_view key);
  // A counted term, in the form that the count takes in the player's language; empty for an unknown term.
  static std::string TranslateCount(std::string_view key, long long count);
  // The web time without, and with, the time spent in the background; the device's UTC time until there is one.
  static DateTime NowWithoutBackground();
  static DateTime Now();
  // A loading overlay is running.
  static bool Loading();

  Ref<UILoadingHandler1> LoadingHandler1;  // curtains, for rooms
  Ref<UILoadingHandler2> LoadingHandler2;  // progress bar, for "Menu" and "Game"
  Ref<KivoCloudStorage> kivoCloudStorage;
  Ref<FirebaseRemoteConfigHandler> firebaseRemoteConfigHandler;
  Builder particle1, beforeAfterParticles, cleanDirtParticles;  // each destroys itself when it is done
  Builder debugLogConsoleObject;
  Ref<Node> noticePanel, cheatsButton;
  Ref<Text> msg, serverNameText, buildText;
  std::string otherBuildInfo;
  EGameBuildType GameBuildType = EGameBuildType::Prod;
  bool TestMode = false, EventTestMode = false, RewardActive = false;

  bool HasTimeFromInternet = false;
  DateTime InternetDateTime, InternetDateTimeAll;

  void EnableInternetTime();
  // Also cancels a retry that is waiting.
  void DisableInternetTime();
  void EnableClock();
  void DisableClock() { clock.stop(); }

  // Stores the open room's host as GameConstants::CurrentStory.
  static void GetCurrentStory();
  static std::string GetCurrentRoom();

  void SetRecondStartTimer() { recordStartDateTime = NowWithoutBackground(); }
  double GetRecondTimeDuration() const;

  // These two block the frame.
  static bool isInternetAvailable();
  static std::string GetHtmlFromUri(const std::string& address);
  static std::string ProcessArabic(const std::string& text);

  void UpdateServerName(const std::string& name);
  void ShowHideNotice(bool show, const std::string& message);
  void FirebaseOnClickOkayNoNetworkNoAds();
  void SetResolution(int) {}

  // The developer panel's operations (core/developer/hub_operations.cpp).
  Ref<InputField> questDateTime;
  Ref<Node> correct, wrong;
  DateTime currentDateTime;

  void AddCoins(int amount);
  void AddGems(int amount);
  void AddPiggyGems();
  void AddOfferwallGems();
  void ReqInt();
  void ShowInt();
  void ReqRew();
  void showRew();
  void ShowAdInspector();
  void ShowMediation();
  void RefreshDailyDeals();
  void ResetDailyQuest();
  void ResetWeeklyQuest();
  void CompleteRandomQuest();
  void CompleteRoom();
  void Extra();
  void MissileCheat();
  void ScoreCalc();
  void DeleteAll();
  void ClearData();
  void SetQuestDateTime();
  void Complete() {}
  void Bomb() {}
  void BurnMove() {}
  void Find() {}
  void HandleMediationTestSuiteDismissed() {}

 private:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onPause(bool paused) override;
  Routine GetInternetTime();
  Routine StartServices();
  Routine ClockEnumerator();
  Routine ClearDataAndQuit();

  RoutineHandle webClock, clock, clearing;
  DateTime recordStartDateTime;
  double awayRealtimeSinceStartup = 0;
  bool lastLandscape = true;
};

DontDestroy& buildHub(Node& root);

}  // namespace tessara
