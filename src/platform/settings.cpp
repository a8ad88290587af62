/*
 * Turns a JSON text into a Settings whose build type, test mode, host, versions and links have
 * been checked, or throws a SettingsError that says which rule was broken. loadSettings() reads
 * the file and passes its text to parseSettings(), which fills the fields through a table of
 * member pointers. The checks run only after the filling, so a default left in place by a missing
 * key is held to the same rules as a written value.
 */
#include "platform/settings.h"

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/io/web.h"

namespace tessara {
namespace {

// The way from a key to its field, and through keyOf() back again for the messages. A key that is
// not listed is rejected as unknown, so a new setting needs its line here, and one in kLinks too
// if it opens outside the game. The pointer type allows only string fields.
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

// Links that open outside the game. Besides the web and mail, the game's own stand-ins for the app store and the social
// network's app, which show a sheet.
const std::string Settings::*const kLinks[] = {
    &Settings::storePage,      &Settings::shareLink,      &Settings::feedbackForm,     &Settings::privacyPolicy,
    &Settings::socialPage,     &Settings::socialAppLink,  &Settings::roomFeedbackForm, &Settings::roomSocialPage,
    &Settings::olderStoreLink, &Settings::olderShareLink, &Settings::rateLink,         &Settings::otherGameLink1,
    &Settings::otherGameLink2, &Settings::otherGameLink3,
};

bool isLink(const std::string& link) {
  for (const char* start : {"http://", "https://", "mailto:", "store://", "social://"})
    if (link.starts_with(start)) return link.size() > std::string_view(start).size();
  return link.empty();
}

// Numbers with points between them, such as 1.0.0.
bool isVersion(const std::string& version) {
  // The 32 characters include the points.
  if (version.empty() || version.size() > 32) return false;
  // "1.0b" fails on its letter, while "7" passes, as no number of parts is demanded.
  for (const std::string& part : split(version, '.'))
    if (part.empty() || part.find_first_not_of("0123456789") != part.npos) return false;
  return true;
}

// Searches the table from the field back to its key, which is fast enough for an error message.
// The fields checked through member pointers below have to be in kKeys, or their message would
// name no setting.
std::string keyOf(const std::string Settings::*member) {
  for (const auto& [key, field] : kKeys)
    if (field == member) return key;
  return "";
}

}  // namespace

// Joins a relative address to the host with one slash between them: the hosts "h" and "h/" both
// turn "rooms/1" into "h/rooms/1". The address should not begin with a slash, as none is taken
// away. An empty one stays empty instead of becoming the bare host.
std::string Settings::resolve(const std::string& address) const {
  if (address.empty() || contains(address, "://")) return address;
  return host + (host.ends_with('/') ? "" : "/") + address;
}

Settings parseSettings(std::string_view text) {
  const Json object = parseJson(text);
  if (!object.is_object()) throw SettingsError("the settings are not a JSON object");
  Settings result;
  for (const auto& [key, value] : object.items()) {
    // This key is whatever the file holds, so writeJson() quotes and escapes it for the message.
    // The messages further down name keys from the table and can quote them plainly.
    if (!kKeys.contains(key)) throw SettingsError("unknown setting " + writeJson(key));
    if (!value.is_string()) throw SettingsError("the setting \"" + key + "\" must be a text");
    // The call binds tighter than `.*`, so at() first finds the member pointer, which is then
    // applied to the result. The check above makes sure that it finds one.
    result.*kKeys.at(key) = value;
  }
  // Spelling and case have to match, so "prod" is turned down.
  if (result.buildType != "Prod" && result.buildType != "Staging" && result.buildType != "Test")
    throw SettingsError("the setting \"buildType\" must be Prod, Staging or Test");
  if (result.eventTestMode != "off" && result.eventTestMode != "on")
    throw SettingsError("the setting \"eventTestMode\" must be on or off");
  // A blank host passes, but a filled one has to be a web address, because resolve() puts it in
  // front of relative addresses.
  if (!result.host.empty() && !isWebAddress(result.host))
    throw SettingsError("the setting \"host\" must be an http:// or https:// address");
  // Unlike the host and the links, a version may not be blank.
  for (const auto member : {&Settings::appVersion, &Settings::liveVersion})
    if (!isVersion(result.*member))
      throw SettingsError("the setting \"" + keyOf(member) + "\" must be a version such as 1.0.0");
  // Stops at the first bad link in the order of kLinks, so a file with two of them reports the
  // second only once the first is mended.
  for (const auto member : kLinks)
    if (!isLink(result.*member))
      throw SettingsError("the setting \"" + keyOf(member) + "\" must be an http, https or mailto link");
  return result;
}

// An unreadable file throws the same type as a bad setting, so one handler serves both. An empty
// file that can be read goes on to parseSettings().
Settings loadSettings(const std::filesystem::path& file) {
  const auto text = readFile(file);
  if (!text) throw SettingsError("cannot read the settings file " + file.string());
  return parseSettings(*text);
}

}  // namespace tessara
