/*
 * Keeps the gift icon on the HUD's quests button in step with the star tier that can be claimed.
 */
#include "rewards/quests/quest_button.h"

#include "rewards/quests/gift_status.h"
#include "rewards/quests/star_tiers.h"
#include "rooms/screen/ui_manager.h"
#include "theme/decor.h"

namespace tessara {

void QuestButton::Refresh() {
  if (auto& room = UIManager::instance) room->questButton->UpdateStat();
}

void QuestButton::UpdateStat() {
  const int threshold = QuestManager::CheckIfAnyGiftIsAvailable();
  // Zero means that no gift waits. Otherwise the tier whose rewardAt equals the threshold supplies
  // the picture.
  giftIcon->setActive(threshold != 0);
  for (const StarTiers* track : {&rewardsDailyQuests, &rewardsWeeklyQuests})
    for (const RewardQuests& tier : track->tiers)
      if (tier.rewardAt == threshold) giftIcon->picture = tier.picture;
}

void QuestButton::HideGift() { giftIcon->setActive(false); }

QuestButton& addQuestButton(Node& button) {
  Image& gift = theme::icon(button, "", {50, -38}, 76);
  // Hidden at first; GiftTween starts its pulse whenever the icon is shown.
  gift.node().hide().add<GiftTween>();
  auto& made = button.add<QuestButton>();
  made.giftIcon = gift;
  return made;
}

}  // namespace tessara
