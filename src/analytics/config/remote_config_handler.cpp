/*
 * Applies the stored copy of the live settings on the first frame, then downloads a fresh file and
 * applies that. Downloaded text is written to the store and read back from there, so both sources
 * take one path into the fields. Numbers and flags that a file leaves out keep the value they had,
 * while the two ad sequences are replaced each time.
 */
#include "analytics/config/remote_config_handler.h"

#include "core/framework/persistent.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/store.h"
#include "engine/io/web.h"
#include "platform/settings.h"
#include "shop/piggy/piggy_bank_manager.h"

namespace tessara {
namespace {

constexpr auto kOfflineCopyKey = "remoteConfigJsonOfflineData";

// A list or an object has no text.
std::string textOfValue(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // Numbers, booleans and null come out as their JSON text, so the number 5 and the string "5"
  // read alike.
  return value.is_structured() ? "" : writeJson(value);
}

std::vector<std::string> readSequence(const Json& root, std::string_view key) {
  std::vector<std::string> names;
  for (const Json& element : arrayOf(root, key)) names.push_back(textOfValue(element));
  return names;
}

}  // namespace

int RemoteConfigHandler::ReadInt(const Json& root, const std::string& key, int absent) {
  // The absent value serves for a missing key alone. A member that is there but holds no number,
  // such as "abc" or a list, gives 0.
  return root.contains(key) ? parseInt(textOfValue(root[key])).value_or(0) : absent;
}

bool RemoteConfigHandler::ReadBool(const Json& root, const std::string& key, bool absent) {
  if (!root.contains(key)) return absent;
  // Lower-casing makes "False" and "FALSE" count as false too.
  const std::string text = toLower(textOfValue(root[key]));
  return !text.empty() && text != "false";
}

// The first one outlives a soft restart, and with it this launch's download.
void RemoteConfigHandler::onCreate() { becomePersistentInstance(Instance, *this); }

void RemoteConfigHandler::onFirstFrame() {
  ProcessJsonData();
  LoadJsonFromUrl();
}

void RemoteConfigHandler::LoadJsonFromUrl() { restart(download, IsLoadingJson()); }

Routine RemoteConfigHandler::IsLoadingJson() {
  const Settings& chosen = settings();
  const bool testLink = chosen.buildType == "Test";
  const std::string base = chosen.resolve(testLink ? chosen.remoteConfigTestURL : chosen.remoteConfigURL);
  // Set before the request is sent, so the folder is known even if the download fails.
  FinalURL = base + "/" + chosen.versionName + "/android";
  const WebRequest request = web().get(FinalURL + "/" + chosen.remoteConfigFileName);
  co_await until([request] { return request.done(); });
  if (request.response().ok()) {
    ProcessJsonData(request.response().body);
  } else {
    logInfo("RemoteConfigHandler ERROR: {}", request.response().error());
    // ProcessJsonData raises the flag for a body that arrived, so the failure path has to raise it
    // here. The values already applied stay in force.
    RemoteFetchCompleted = true;
  }
}

void RemoteConfigHandler::ProcessJsonData(const std::string& jsonString) {
  RemoteFetchCompleted = true;
  // A captive portal's page or a cut-off body must not take the place of the last good file.
  if (!parseJson(jsonString).is_object()) return logInfo("RemoteConfigHandler ERROR: the file is not a JSON object");
  store().setText(kOfflineCopyKey, jsonString);
  ProcessJsonData();
}

void RemoteConfigHandler::ProcessJsonData() {
  const Json root = parseJson(store().getText(kOfflineCopyKey));
  if (!root.is_object()) return;
  // Passing the field as its own absent value is what lets a missing key keep the present number.
  const auto readInt = [&root](const char* key, int& field) { field = ReadInt(root, key, field); };
  readInt("interstitial_ad_interval_in_sec", interstitial_ad_interval_in_sec);
  readInt("level_bundle_version", RemoteLevelBundleVersion);
  readInt("story_bundle_version", RemoteStoryBundleVersion);
  readInt("language_bundle_version", RemoteLanguageBundleVersion);
  readInt("challenge_level_active", challenge_level_active);
  piggy_off = ReadBool(root, "piggy_off", piggy_off);
  piggy_review_mode = ReadBool(root, "piggy_review_mode", piggy_review_mode);
  // Without a piggy bank manager this step is skipped and the rest of the file still applies.
  if (const auto& piggy = PiggyBankManager::Instance) piggy->ApplyRemoteData(root);
  // Only 1 turns this on: 0 and 2 both turn it off.
  RemoteChallengeLevelActive = challenge_level_active == 1;
  AdNetworkSequence = readSequence(root, "rewarded_ad_sequence");
  InterstitialAdNetworkSequence = readSequence(root, "interstital_ad_sequence");
  LogValues();
}

void RemoteConfigHandler::LogValues() const {
  logDebug(
      "QZV5 - RemoteConfigHandler Values\n"
      "interstitial_ad_interval_in_sec - {}\n"
      "RemoteLevelBundleVersion - {}\n"
      "RemoteLanguageBundleVersion - {}\n"
      "RemoteStoryBundleVersion - {}\n"
      "RemoteChallengeLevelActive - {}\n"
      "piggy_off - {}\n"
      "piggy_review_mode - {}",
      interstitial_ad_interval_in_sec, RemoteLevelBundleVersion, RemoteLanguageBundleVersion, RemoteStoryBundleVersion,
      challenge_level_active, piggy_off ? "True" : "False", piggy_review_mode ? "True" : "False");
}

}  // namespace tessara
