/*
 * Offers a newer version and thanks the player who comes back with it. Building compares the two
 * versions and shows the offer if the live one is ahead. UpdateGame sets a stored flag before it
 * opens the store page, so the flag outlasts a restart. When a room later calls CheckForReward,
 * that flag and a version that has caught up bring the thanks, and Exit ends either notice.
 */
#include "core/developer/update_manager.h"

#include "core/framework/persistent.h"
#include "core/menu/shared_notices.h"
#include "engine/base/strings.h"
#include "engine/io/store.h"
#include "platform/settings.h"
#include "platform/sharing.h"
#include "rooms/room/game_manager.h"
#include "theme/theme.h"

namespace tessara {

void UpdateManager::onCreate() { becomePersistentInstance(instance, *this); }

// The key begins with the live version's text, so a newly announced version starts its own count.
int UpdateManager::NoticeCountShowed() const { return store().getInt(NoticeCountKey()); }

void UpdateManager::SetNoticeCountShowed(int count) { store().setInt(NoticeCountKey(), count); }

void UpdateManager::CheckForReward() {
  // A player who left for the store but still runs the old version stops here with the flag kept,
  // so a later visit can still thank them.
  if (!updateRewardAvailable || liveVersion == 0 || currVersionFormatted < liveVersion) return;
  rewardAvailable = true;
  // Outside a room the reward is only noted in rewardAvailable; no panel is shown.
  if (!GameManager::instance) return;
  rewardPanel->setActive(true);
  VersionUpdateAvailable = true;
}

void UpdateManager::UpdateGame() {
  updateRewardAvailable = true;
  openLink(settings().storePage);
}

// Serves the buttons of both notices, so it hides both panels. Clearing the stored flag keeps the
// thanks from coming back in the next room.
void UpdateManager::Exit() {
  updateRewardAvailable = false;
  mainPanel->setActive(false);
  rewardPanel->setActive(false);
  VersionUpdateAvailable = rewardAvailable = false;
}

float versionAsNumber(const std::string& version) {
  const auto point = version.find('.');
  const std::string number =
      point == version.npos ? version : version.substr(0, point + 1) + replaceAll(version.substr(point + 1), ".", "");
  return static_cast<float>(parseNumber(number).value_or(0));
}

void buildUpdateManager(Node& root) {
  Node& node = root.addFill("UpdateManager");
  node.add<Canvas>(theme::order::kNotice);
  auto& updates = node.add<UpdateManager>();
  updates.noticeKey = settings().liveVersion;
  updates.liveVersion = versionAsNumber(settings().liveVersion);
  updates.currVersionFormatted = versionAsNumber(settings().appVersion);

  const theme::Notice offer = theme::notice(node, "Update notice", "update", "update/available", "icons/app");
  updates.mainPanel = offer.root;
  // Equal versions show no offer, and neither does a live version that reads as 0.
  offer.root.setActive(updates.liveVersion > updates.currVersionFormatted);
  offer.ok.node().name = "Update";
  theme::labelOf(offer.ok).setTerm("update");
  onTap(offer.ok, updates, &UpdateManager::UpdateGame);
  // Half the panel's size is its upper right corner, and the button sits 44 and 40 inside it.
  onTap(theme::closeButton(offer.panel, offer.panel.size / 2 - Vec2{44, 40}), updates, &UpdateManager::Exit);

  const theme::Notice thanks = theme::notice(node, "Update reward", "menu/thanksTitle", "update/thanks", "icons/star");
  updates.rewardPanel = thanks.root;
  onTap(thanks.ok, updates, &UpdateManager::Exit);
}

}  // namespace tessara
