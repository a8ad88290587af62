#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/fwd.h"

namespace tessara {

// Downloads the file of live settings at every launch. The last one received is kept, and applied first.
class RemoteConfigHandler : public Component {
 public:
  static inline Ref<RemoteConfigHandler> Instance;

  // True once this launch's download has ended, well or badly.
  bool RemoteFetchCompleted = false;
  // The host's folder for this version and platform, which also holds the level and language bundles.
  std::string FinalURL;
  int RemoteLevelBundleVersion = 0;
  int RemoteStoryBundleVersion = 0;
  int RemoteLanguageBundleVersion = 0;
  bool RemoteChallengeLevelActive = true;
  std::vector<std::string> AdNetworkSequence;
  std::vector<std::string> InterstitialAdNetworkSequence;

  void LoadJsonFromUrl();
  // Applies the offline copy.
  void ProcessJsonData();
  // Makes this text the offline copy and applies it, if it is a JSON object.
  void ProcessJsonData(const std::string& jsonString);

  // The file's reading rules, which go by a member's text: "5" is 5, and any text but "false" and "" is true.
  static int ReadInt(const Json& root, const std::string& key, int absent = 0);
  static bool ReadBool(const Json& root, const std::string& key, bool absent = false);

 private:
  void onCreate() override;
  void onFirstFrame() override;
  Routine IsLoadingJson();
  void LogValues() const;

  RoutineHandle download;
  int interstitial_ad_interval_in_sec = 120;
  int challenge_level_active = 1;
  bool piggy_off = false, piggy_review_mode = false;
};

}  // namespace tessara
