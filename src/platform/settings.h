#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessara {

// What differs between builds and installations. See docs/settings.md.
struct Settings {
  std::string buildType = "Prod";
  // For trying the live events: daily gifts at every check, short-lived room bundles, reminders and the level advert
  // unpaced.
  std::string eventTestMode = "off";
  std::string appVersion = "1.0.0";
  std::string liveVersion = "0";
  std::string startScene = "Intro";
  // The web host that relative addresses are on. Empty: the game starts its own.
  std::string host;
  std::string webTimeAddress = "index.html";
  // The internet check passes when the first 80 characters of this page hold the marker.
  std::string reachabilityAddress = "index.html";
  std::string reachabilityMarker = "schema.org/WebPage";
  std::string testRoomAddress = "rooms/story5";
  std::string pushAppId = "00000000-0000-0000-0000-000000000000";

  // Content on the web host.
  std::string roomsAddress = "rooms";
  std::string eventsDataURL = "events/EventsData.json";
  std::string serverTimeAddress = "events/DateTime.txt";
  std::string localisationSheetAddress = "localisation.csv";

  // Links. An empty one opens a sheet in place of the browser.
  std::string storePage;
  std::string shareLink;
  std::string feedbackForm;
  std::string privacyPolicy;
  std::string socialPage;
  std::string socialAppLink = "social://page/tessara-grandeur";
  std::string roomFeedbackForm;
  std::string roomSocialPage;
  std::string olderStoreLink;
  std::string olderShareLink;
  std::string rateLink;
  std::string otherGameLink1 = "store://petalwick-garden";
  std::string otherGameLink2 = "store://lanternby-cove";
  std::string otherGameLink3 = "store://crumbleword-cafe";

  // Advertising.
  std::string interstitialUnitID = "interstitial";
  std::string interstitialBackupUnitID = "interstitial-backup";
  std::string interstitialOperationUnitID = "interstitial-level";
  std::string rewardedVideoUnitID = "rewarded";
  std::string rewardedVideoBackupUnitID = "rewarded-backup";
  std::string appOpenID = "app-open";
  std::string offerwallAppKey = "000000000";

  // Cloud save and leaderboard.
  std::string webClientId = "local-client";
  std::string cloudBucket = "saves";
  std::string developerTestId = "developer";
  std::string leaderboardId = "levels";

  // The live settings are at <address>/<versionName>/android/<file name>, beside the level and language bundles.
  std::string remoteConfigURL = "live";
  std::string remoteConfigTestURL = "live";
  std::string versionName = "v1";
  std::string remoteConfigFileName = "config.json";
  std::string recordingProjectKey = std::string(40, '0');
  std::string dictionaryURL = "dictionary";
  std::string dictionaryApiKey = std::string(49, '0');
  // Where the older level loader fetches the level bundle. Empty: that loader is left out.
  std::string levelsUrl;

  bool testBuild() const { return buildType != "Prod"; }
  // A whole address, for one that may be relative to the host.
  std::string resolve(const std::string& address) const;
};

// One line that names the file or the key.
struct SettingsError : std::runtime_error {
  using runtime_error::runtime_error;
};

Settings parseSettings(std::string_view text);
Settings loadSettings(const std::filesystem::path& file);

const Settings& settings();

}  // namespace tessara
