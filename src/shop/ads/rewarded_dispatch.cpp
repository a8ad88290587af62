// The hub does not remember who asked for a video: it offers the reward to the receivers in a fixed order.
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/daily_login/daily_reward_handler.h"
#include "rewards/quests/quest_ui.h"
#include "rewards/room_complete/ui_reward_handler.h"
#include "rewards/welcome_back/return_users_gift.h"
#include "rooms/reward_tables/furniture_reward_ui.h"
#include "rooms/screen/ui_manager.h"
#include "shop/ads/mobile_ad_handler.h"
#include "shop/daily_deals/daily_rewards_manager.h"
#include "shop/daily_deals/daily_rewards_ui.h"
#include "shop/free_gems/ui_offerwall.h"
#include "shop/host_screen.h"
#include "word/extra_words/extra_word_reward_ui.h"
#include "word/screen/word_gui.h"

namespace tessara {
namespace {

// Each of these acts only on its own request mark.
void offerToMarkedReceivers() {
  // A receiver without a mark lets the call pass, so all of these can be told of any finished
  // video. The free gems wall, for one, pays only if its own videoAdActive was set by a tap on its
  // watch button.
  if (UIManager::instance) UIManager::instance->OnWatchAdSucessfulForSkipChallengeLevel();
  if (const auto& word = WordGui::instance) {
    word->UIOfferwall->OnWatchAdSucessful();
    word->OnWatchAdSucessful();
    word->OnWatchAdSucessfulForSkipChallengeLevel();
  }
}

// For these, being on screen is the request. The first one takes the reward.
bool offerToScreenOnTop(DailyRewardHandler* dailyLogin) {
  // Existing is not enough for the gift, since its canvas must also be enabled. Otherwise the
  // search goes on to the quests. The order of the branches decides who is paid when several of
  // these screens exist at once.
  if (ReturnUsersGift::instance && ReturnUsersGift::instance->node().require<Canvas>().enabled())
    ReturnUsersGift::instance->AdSuccess();
  else if (QuestUI::instance)
    QuestUI::instance->AdSuccess();
  else if (auto* extraWords = scenes().find<ExtraWordRewardUI>())
    extraWords->OnAdSuccess();
  else if (auto* roomReward = scenes().find<UIRewardHandler>())
    roomReward->OnRewardedVideoCompleted();
  else if (auto* furniture = scenes().find<FurnitureRewardUI>())
    furniture->OnRewardedVideoCompleted();
  else if (DailyRewardsUI::instance && DailyRewardsManager::instance->videoRequested)
    DailyRewardsUI::instance->WatchedVideoForReward3();
  else if (dailyLogin && dailyLogin->specialRewardAvailable)
    dailyLogin->OnAdSucessfulSpecial();
  else
    return false;
  return true;
}

}  // namespace

// The quest mark is set for every finished video, whoever takes the reward. Receivers with marks
// come first, then the screen on top. Only if no screen took the reward do the plain daily login
// reward and the room's free gems wall get their turn.
void MobileAdHandler::OnRewardedVideoSucessful() {
  GameConstants::WatchedAdForQuest = true;
  offerToMarkedReceivers();
  auto* dailyLogin = scenes().find<DailyRewardHandler>();
  if (offerToScreenOnTop(dailyLogin)) return;
  if (dailyLogin && dailyLogin->rewardAvailable) dailyLogin->OnAdSucessful();
  // If this is the same wall that was already told through WordGui, its mark is spent and the
  // second call pays nothing.
  if (overRoom()) hostFreeGems()->OnWatchAdSucessful();
}

void MobileAdHandler::OnRewardedVideoMissed() {
  if (UIManager::instance) UIManager::instance->OnWatchAdFailedForSkipChallengeLevel();
  if (WordGui::instance) WordGui::instance->OnWatchAdFailed();
  // Left set, this mark would let a later video, watched for something else, pay slot 3 while the
  // deals are open.
  if (DailyRewardsManager::instance) DailyRewardsManager::instance->videoRequested = false;
}

void MobileAdHandler::OnSucessUpdatedOfferwallValues() {
  // A wall that is not showing leaves the gems in OfferwallGemCount, and they are paid when it
  // next opens.
  if (const auto panel = hostFreeGems()) panel->CheckIfOfferWallComplete();
}

}  // namespace tessara
