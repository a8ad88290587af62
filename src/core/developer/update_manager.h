#pragma once

#include <string>

#include "core/state/stored.h"
#include "engine/fwd.h"

namespace tessara {

// The notice of a newer version, and the thanks to a player who went and fetched it.
class UpdateManager : public Component {
 public:
  static inline Ref<UpdateManager> instance;
  static constexpr StoredFlag updateRewardAvailable{"updateRewardAvailable"};  // the player left for the store

  Ref<Node> mainPanel, rewardPanel;
  std::string noticeKey;
  float liveVersion = 0;  // 0: no update is announced
  float currVersionFormatted = 0;
  bool VersionUpdateAvailable = false;  // a panel is up, and the back key waits
  bool rewardAvailable = false;

  int NoticeCountShowed() const;
  void SetNoticeCountShowed(int count);
  // For a room, as it opens.
  void CheckForReward();
  void UpdateGame();
  void Exit();

 private:
  void onCreate() override;
  void onFirstFrame() override { VersionUpdateAvailable = false; }
  std::string NoticeCountKey() const { return noticeKey + "NoticeCountShowedUpdate"; }
};

// "2.7.1" gives 2.71, and a text that is no version gives 0.
float versionAsNumber(const std::string& version);

void buildUpdateManager(Node& root);

}  // namespace tessara
