/*
 * Sends the player out to the share sheet or the social page, and keeps the advert pause and share
 * progress that go with it. openSocialApp and cancelSocialFallback work on the same named delayed
 * call of the owner, so each panel cancels its own.
 */
#include "core/settings/outreach.h"

#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/media/pictures.h"
#include "platform/settings.h"
#include "platform/sharing.h"
#include "rewards/quests/quest_manager.h"
#include "shop/ads/mobile_ad_handler.h"

namespace tessara {

namespace {
constexpr const char* kSocialFallback = "FacebookWebPage";
}

void forcePauseInterstitial(bool pause) {
  if (auto& ads = MobileAdHandler::instance) ads->ForcePauseInterstitial = pause;
}

void shareGame(std::string png) { shareGameLink(settings().shareLink, std::move(png)); }

void shareGameLink(const std::string& link, std::string png) {
  openShareSheet({.subject = "Tessara Grandeur",
                  .text = "Check out this Tessara Grandeur game! You'll love it! - " + link,
                  .chooserTitle = "Share via...",
                  .png = std::move(png)});
}

std::string writeSharePicture(const std::string& picture) {
  const auto bitmap = pictures().decode(picture);
  // A picture that can't be decoded gives empty bytes and leaves the file as it was.
  if (!bitmap) return "";
  std::string png = bitmap->toPng();
  writeFile(engine().dataFolder() / "MyImage.png", png);
  return png;
}

void countShareOnLeaving(bool& shareOn) {
  // Reads and clears the flag in one step, so a second pause doesn't count the same share again.
  if (!std::exchange(shareOn, false)) return;
  QuestManager::AddProgressForTask(QuestManager::AllQuests::SHARE_GAME, 1);
  forcePauseInterstitial(true);
}

void openSocialApp(Component& owner, Action fallback) {
  // Drops a fallback still pending from an earlier tap, so quick taps leave one.
  cancelSocialFallback(owner);
  owner.invoke(kSocialFallback, 1, std::move(fallback));
  openLink(settings().socialAppLink);
}

void cancelSocialFallback(Component& owner) { owner.cancelInvoke(kSocialFallback); }

}  // namespace tessara
