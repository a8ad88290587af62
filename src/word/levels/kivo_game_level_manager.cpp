/*
 * Holds the level lists, answers which level is being played, works out when a challenge level is
 * due, and fetches a newer level bundle. whole_ keeps the complete set, and allLevel and
 * challengeLevels are split from it again whenever the set or the remote settings change. A
 * fetched bundle is mounted and its scene loaded; that scene's handler calls TakeLevels, which
 * replaces whole_. The challenge counter and the bundle's version live in the store, so they
 * survive a restart.
 */
#include "word/levels/kivo_game_level_manager.h"

#include <limits>
#include <set>

#include "analytics/analytics_handler.h"
#include "analytics/config/remote_config_handler.h"
#include "content/kivo_asset_bundle_manager.h"
#include "core/framework/persistent.h"
#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/io/resources.h"
#include "engine/io/store.h"
#include "engine/prelude.h"

namespace tessara {
namespace {

constexpr const char* kTriggerLevelKey = "ABChallengeTriggerLevel";
constexpr const char* kFrequencyKey = "ABChallengeTriggerFrequency";
constexpr const char* kCounterKey = "ABChallengeTriggerCounter";
constexpr int kDefaultTrigger = 5;
constexpr int kNever = -1;

std::string bundleVersionKey() { return withAppVersion("GameLevelBundleVersionNumber"); }
std::string bundleCachedKey() { return withAppVersion("GameLevelBundleCached"); }

// Caps only the upper end: a sum above the largest int becomes that int instead of wrapping to a
// negative level.
int saturated(long long value) { return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max())); }

}  // namespace

void KivoGameLevelManager::onCreate() {
  // A second instance stops here, before it can overwrite the shared level count.
  if (!becomePersistentInstance(Instance, *this)) return;
  whole_ = LevelSet::builtIn(kBuiltInLevels);
  eventLevels_ = LevelSet::builtIn(kGiftBoxLevels).allLevel;
  allLevel = whole_.allLevel;
  GameConstants::maxNumberOfMatch3Levels = countOf(allLevel);
}

// An event outranks the challenge type, so the event list is used even while IsChallengeLevel is
// true.
const Levels& KivoGameLevelManager::WordGameLevels() const {
  if (IsEventLevel()) return eventLevels_;
  return GameConstants::IsChallengeLevel() ? challengeLevels : allLevel;
}

int KivoGameLevelManager::WordGameLevelNumber() const {
  return IsEventLevel() ? eventLevelNumber_ : GameConstants::Level.get();
}

std::shared_ptr<LevelData> KivoGameLevelManager::WordGameLevelData() const {
  const int number = WordGameLevelNumber();
  // Numbers start at 1 and indexes at 0. In a list of three, number 3 reads index 2, while 0 and 4
  // give null.
  return number >= 1 && number <= countOf(WordGameLevels()) ? WordGameLevels()[number - 1] : nullptr;
}

// The folder name is what IsEventLevel tests, so it must not be empty, or the normal or challenge
// list stays in use.
void KivoGameLevelManager::BeginEventLevel(int number, const std::string& eventFolderName) {
  eventLevelNumber_ = number;
  GameConstants::eventFolderName = eventFolderName;
  GameConstants::isPlayingEventLevel = 1;
}

void KivoGameLevelManager::EndEventLevel() {
  GameConstants::eventFolderName.clear();
  GameConstants::isPlayingEventLevel = 0;
}

bool KivoGameLevelManager::IsEventLevel() { return !GameConstants::eventFolderName.empty(); }

int KivoGameLevelManager::ABChallengeTriggerLevel() { return store().getInt(kTriggerLevelKey, kDefaultTrigger); }
void KivoGameLevelManager::SetABChallengeTriggerLevel(int level) { store().setInt(kTriggerLevelKey, level); }
int KivoGameLevelManager::ABChallengeTriggerFrequency() { return store().getInt(kFrequencyKey, kDefaultTrigger); }
void KivoGameLevelManager::SetABChallengeTriggerFrequency(int frequency) { store().setInt(kFrequencyKey, frequency); }
int KivoGameLevelManager::ABChallengeTriggerCounter() { return store().getInt(kCounterKey, ABChallengeTriggerLevel()); }
void KivoGameLevelManager::SetABChallengeTriggerCounter(int level) { store().setInt(kCounterKey, level); }

bool KivoGameLevelManager::ChallengeLevelActive() const {
  const auto& remote = RemoteConfigHandler::Instance;
  // Without a RemoteConfigHandler the remote switch counts as on; the other two conditions still
  // apply.
  return DontDestroy::instance && analytics()._version_2_7_1 && (!remote || remote->RemoteChallengeLevelActive);
}

// A counter of zero or less counts as not started and is set back to the trigger level.
int KivoGameLevelManager::startedCounter() {
  if (ABChallengeTriggerCounter() <= 0) SetABChallengeTriggerCounter(ABChallengeTriggerLevel());
  return ABChallengeTriggerCounter();
}

int KivoGameLevelManager::ChallengeLevelAvailableAfter() {
  if (!ChallengeLevelActive()) return kNever;
  int due = startedCounter();
  const int frequency = ABChallengeTriggerFrequency();
  if (ABChallengeTriggerLevel() == kNever || frequency <= 0) return kNever;
  const int level = GameConstants::NormalLevel;
  if (due < level) {
    // Rounds up to whole frequency steps, so the new due level is the first one not below the
    // player's. With due 5, frequency 5 and level 12, steps is (12 - 5 + 4) / 5 = 2 and due
    // becomes 15; at level 10 it is 1 and due is 10. The 0LL makes the sum 64-bit, and the check
    // above keeps the divisor positive.
    const long long steps = (0LL + level - due + frequency - 1) / frequency;
    due = saturated(due + steps * frequency);
    SetABChallengeTriggerCounter(due);
  }
  // ChallengeLevel counts from 1, so with three challenge levels the value 4 means that all are
  // used up.
  const bool usedUp = GameConstants::ChallengeLevel > countOf(challengeLevels);
  return usedUp || level < ABChallengeTriggerLevel() ? kNever : due;
}

bool KivoGameLevelManager::ChallengeLevelAvailable() {
  const int due = ChallengeLevelAvailableAfter();
  return due != kNever && due == GameConstants::NormalLevel;
}

void KivoGameLevelManager::SetChallengeLevelCompleted(bool completed) {
  // Moves the due level on by one frequency, for example from 10 to 15, so the same normal level
  // doesn't offer a challenge again.
  if (completed) SetABChallengeTriggerCounter(saturated(0LL + startedCounter() + ABChallengeTriggerFrequency()));
}

void KivoGameLevelManager::SkipChallengeLevel() {
  GameConstants::WordLevelType = EWordLevelType::Normal;
  SetChallengeLevelCompleted(true);
}

void KivoGameLevelManager::UseFreeSkip() {
  analytics().LogFirebaseEvent_ButtonTap("freeSkip");
  SetChallengeLevelSkipForFree(false);
}

void KivoGameLevelManager::RefreshChallengeLevels() {
  if (!ChallengeLevelActive()) return;
  const std::set positions(whole_.challengeLevelIndexs.begin(), whole_.challengeLevelIndexs.end());
  // Both lists are rebuilt from whole_, so repeated calls add no duplicates. Positions count from
  // 1: with five levels and position 3, the third goes to challengeLevels and the other four stay
  // normal in their old order.
  allLevel.clear();
  challengeLevels.clear();
  for (int i = 0; i < countOf(whole_.allLevel); ++i)
    (positions.contains(i + 1) ? challengeLevels : allLevel).push_back(whole_.allLevel[i]);
  challengeLevels.insert(challengeLevels.end(), whole_.bundleChallengeLevels.begin(),
                         whole_.bundleChallengeLevels.end());
  GameConstants::maxNumberOfMatch3Levels = countOf(allLevel);
}

int KivoGameLevelManager::GameLevelBundleVersionNumber() { return store().getInt(bundleVersionKey()); }
bool KivoGameLevelManager::GameLevelBundleCached() { return store().getInt(bundleCachedKey()) == 1; }

Routine KivoGameLevelManager::LoadLevelBundle() {
  const auto& remote = RemoteConfigHandler::Instance;
  // The version and URL below come from the remote config, so nothing is read before its fetch has
  // finished.
  co_await until([] { return remote && remote->RemoteFetchCompleted; });
  RefreshChallengeLevels();
  if (GameConstants::GameLaunchCounterReal < 2) co_return;

  const int local = GameLevelBundleVersionNumber();
  const int published = remote->RemoteLevelBundleVersion;
  finalURL = remote->FinalURL;
  bool skipdownload = false;
  logDebug("KivoGameLevelManager 1");
  if (GameConstants::middleOfTheGameBool) {
    // The level in progress goes on with the lists it began with.
    tempRemoteLevelBundleVersionNumber = local;
    if (GameLevelBundleCached()) requestBundle(true, {});
    co_await until([] { return !GameConstants::middleOfTheGameBool; });
    // The cached bundle was already requested above if there was one, so a second request is
    // needed only for a different published version.
    skipdownload = published == local;
  }
  // OnComplete stores this number as the local version, so it has to be set before the request.
  tempRemoteLevelBundleVersionNumber = published;
  if (local >= published && !GameLevelBundleCached()) skipdownload = true;
  logDebug("KivoGameLevelManager 2");
  // The cache is used only when the versions match: local 3 against published 4 asks for a fresh
  // bundle.
  if (!skipdownload) requestBundle(local == published, {this, [this] { OnFailure(); }});
}

void KivoGameLevelManager::requestBundle(bool useCache, Callback<> onFailure) {
  KivoAssetBundleManager::LoadAssetBundle(finalURL, bundleName,
                                          {this, [this](std::shared_ptr<Bundle> bundle) { OnComplete(bundle); }},
                                          std::move(onFailure), false, useCache, ContentCheck(playableLevelParts));
}

void KivoGameLevelManager::OnComplete(std::shared_ptr<Bundle> bundle) {
  store().setInt(bundleCachedKey(), 1);
  store().setInt(bundleVersionKey(), tempRemoteLevelBundleVersionNumber);
  OpenBundle(std::move(bundle));
  logDebug("KivoGameLevelManager OnComplete!");
}

void KivoGameLevelManager::OnFailure() { logDebug("KivoGameLevelManager OnFailure!"); }

void KivoGameLevelManager::OpenBundle(std::shared_ptr<Bundle> bundle) {
  bundle_ = std::move(bundle);
  // Mounted before the scene is loaded, because the scene "LevelBundle" comes from this bundle.
  // bundle_ keeps it alive afterwards.
  resources().mount(bundle_);
  scenes().loadAdditive("LevelBundle");
}

void KivoGameLevelManager::TakeLevels(LevelSet levels) {
  if (levels.allLevel.size() < whole_.allLevel.size()) return;
  // A set without challenge data inherits the present one's, which must be copied before whole_ is
  // overwritten.
  if (levels.challengeLevelIndexs.empty()) levels.challengeLevelIndexs = whole_.challengeLevelIndexs;
  if (levels.bundleChallengeLevels.empty()) levels.bundleChallengeLevels = whole_.bundleChallengeLevels;
  whole_ = std::move(levels);
  // RefreshChallengeLevels returns early while challenges are inactive, so the full list and its
  // count are set here first.
  allLevel = whole_.allLevel;
  GameConstants::maxNumberOfMatch3Levels = countOf(allLevel);
  RefreshChallengeLevels();
}

}  // namespace tessara
