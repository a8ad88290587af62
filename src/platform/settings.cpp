#include "platform/settings.h"

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"

namespace tessara {
namespace {

const std::map<std::string, std::string Settings::*> kKeys = {
    {"buildType", &Settings::buildType},
    {"eventTestMode", &Settings::eventTestMode},
    {"appVersion", &Settings::appVersion},
    {"liveVersion", &Settings::liveVersion},
    {"startScene", &Settings::startScene},
    {"host", &Settings::host},
    {"testRoomAddress", &Settings::testRoomAddress},
    {"webTimeAddress", &Settings::webTimeAddress},
    {"reachabilityAddress", &Settings::reachabilityAddress},
    {"reachabilityMarker", &Settings::reachabilityMarker},
    {"pushAppId", &Settings::pushAppId},
    {"roomsAddress", &Settings::roomsAddress},
    {"eventsDataURL", &Settings::eventsDataURL},
    {"serverTimeAddress", &Settings::serverTimeAddress},
    {"localisationSheetAddress", &Settings::localisationSheetAddress},
    {"storePage", &Settings::storePage},
    {"shareLink", &Settings::shareLink},
    {"feedbackForm", &Settings::feedbackForm},
    {"privacyPolicy", &Settings::privacyPolicy},
    {"socialPage", &Settings::socialPage},
    {"socialAppLink", &Settings::socialAppLink},
    {"roomFeedbackForm", &Settings::roomFeedbackForm},
    {"roomSocialPage", &Settings::roomSocialPage},
    {"olderStoreLink", &Settings::olderStoreLink},
    {"olderShareLink", &Settings::olderShareLink},
    {"rateLink", &Settings::rateLink},
    {"otherGameLink1", &Settings::otherGameLink1},
    {"otherGameLink2", &Settings::otherGameLink2},
    {"otherGameLink3", &Settings::otherGameLink3},
    {"interstitialUnitID", &Settings::interstitialUnitID},
    {"interstitialBackupUnitID", &Settings::interstitialBackupUnitID},
    {"interstitialOperationUnitID", &Settings::interstitialOperationUnitID},
    {"rewardedVideoUnitID", &Settings::rewardedVideoUnitID},
    {"rewardedVideoBackupUnitID", &Settings::rewardedVideoBackupUnitID},
    {"appOpenID", &Settings::appOpenID},
    {"offerwallAppKey", &Settings::offerwallAppKey},
    {"webClientId", &Settings::webClientId},
    {"cloudBucket", &Settings::cloudBucket},
    {"developerTestId", &Settings::developerTestId},
    {"leaderboardId", &Settings::leaderboardId},
    {"remoteConfigURL", &Settings::remoteConfigURL},
    {"remoteConfigTestURL", &Settings::remoteConfigTestURL},
    {"versionName", &Settings::versionName},
    {"remoteConfigFileName", &Settings::remoteConfigFileName},
    {"recordingProjectKey", &Settings::recordingProjectKey},
    {"dictionaryURL", &Settings::dictionaryURL},
    {"dictionaryApiKey", &Settings::dictionaryApiKey},
    {"levelsUrl", &Settings::levelsUrl},
};

}  // namespace

std::string Settings::resolve(const std::string& address) const {
  if (address.empty() || contains(address, "://")) return address;
  return host + (host.ends_with('/') ? "" : "/") + address;
}

Settings parseSettings(std::string_view text) {
  const Json object = parseJson(text);
  if (!object.is_object()) throw SettingsError("the settings are not a JSON object");
  Settings result;
  for (const auto& [key, value] : object.items()) {
    if (!kKeys.contains(key)) throw SettingsError("unknown setting " + writeJson(key));
    if (!value.is_string()) throw SettingsError("the setting \"" + key + "\" must be a text");
    result.*kKeys.at(key) = value;
  }
  if (result.buildType != "Prod" && result.buildType != "Staging" && result.buildType != "Test")
    throw SettingsError("the setting \"buildType\" must be Prod, Staging or Test");
  if (result.eventTestMode != "off" && result.eventTestMode != "on")
    throw SettingsError("the setting \"eventTestMode\" must be on or off");
  if (!result.host.empty() && !result.host.starts_with("http://") && !result.host.starts_with("https://"))
    throw SettingsError("the setting \"host\" must start with http:// or https://");
  return result;
}

Settings loadSettings(const std::filesystem::path& file) {
  const auto text = readFile(file);
  if (!text) throw SettingsError("cannot read the settings file " + file.string());
  return parseSettings(*text);
}

}  // namespace tessara
