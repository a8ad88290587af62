// DailyRewardHandler's screen: the day tabs, the milestone strip, and the opening of a gift on the stage.
#include "analytics/analytics_handler.h"
#include "core/audio/audio_manager.h"
#include "engine/prelude.h"
#include "rewards/daily_login/daily_reward_handler.h"
#include "rewards/daily_login/reward_details.h"
#include "rewards/quests/gift_status.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/tiles/gift_details.h"
#include "rewards/tiles/room_gifts.h"

namespace tessara {
namespace {

constexpr float kStep = 0.25f;

void show(bool shown, std::initializer_list<Ref<Node>> nodes) {
  for (const auto& node : nodes) node->setActive(shown);
}

void fadeTo(Node& node, float alpha) { tween::fade(node, alpha, kStep).ease(Ease::Linear); }

void logPanelImpression() {
  analytics().LogFirebaseEvent_Impression("panel", false);
  analytics().LogFirebaseEvent_Impression("daily.login.panel");
}

}  // namespace

// Hides what Present and its steps turn on. The fade of containerPanel is not touched here;
// OfferTodaysGift brings it back.
void DailyRewardHandler::ResetPanel() {
  show(false, {confettiBlast, background, containerPanel, giftClaimButton, title, specialGiftPanel, giftContainer,
               giftAnotherParent, giftContaienrGift1->node().parent(), giftContaienrGift2->node().parent()});
  for (const DayTab& tab : tabs) {
    tab.button->setInteractable(false);
    tab.giftTween->setEnabled(false);
    show(false, {tab.sparkImage, tab.confirmImage, tab.greenTabImage, tab.giftDetails->node()});
  }
}

// Runs the presentation in order: a milestone that is due holds up the day's gift until it is
// claimed, and buttonClicked then holds up the opening. CloseTodaysGift calls restoreRoom as the
// counterpart of clearRoom, so the room stays cleared until the claim.
Routine DailyRewardHandler::Present() {
  logPanelImpression();
  clearRoom();
  AudioManager::PlayOneShot(Sound::DailyBonusOnEnter);
  show(true, {background, containerPanel, specialGiftPanel, title});
  rewardAvailable = true;
  UpdateClaimInDaysTexts();
  ShowDayTabs();

  for (int i = 0; i < countOf(allSpecialRewards); ++i) {
    const int atDay = allSpecialRewards[i].atDay;
    // For a milestone at day 7, a count of 7 with the last claim at 0 presents it; the same count
    // with the last claim at 7 shows it opened, and so does a count of 8. At 6 neither branch runs
    // and the gift stays closed.
    if (dailyLoginCollectedCount == atDay && LastdailyLoginCollected != atDay)
      co_await PresentMilestone(i);
    else if (dailyLoginCollectedCount >= atDay)
      ShowOpened(milestones[i]);
  }
  OfferTodaysGift();
  co_await until([this] { return buttonClicked; });
  co_await OpenTodaysGift();
}

void DailyRewardHandler::ShowDayTabs() {
  for (int day = 0; day < kDays; ++day) {
    const DayTab& tab = tabs[day];
    // With the current day at 2, counted from 0, tabs 0 and 1 show what was paid, tab 2 says
    // today, tab 3 tomorrow and the others day.
    const int ahead = day - currnetDailyBonus;
    tab.titleTextElement->setNumber(day + 1);
    tab.dayTextElement->setTerm(ahead == 0 ? "today" : ahead == 1 ? "tomorrow" : "day");
    if (ahead >= 0) continue;
    tab.giftTween->setActive(false);
    // PayTodaysGift recorded these. It records nothing for the last day, whose tab is never a past
    // one.
    tab.giftDetails->Show({static_cast<ERewardType>(GetRewardTypeForDay(day)), GetRewardCountForDay(day)});
    show(true, {tab.giftDetails->node(), tab.confirmImage});
  }
}

void DailyRewardHandler::OfferTodaysGift() {
  // PresentMilestone hides these two and fades the panel out, so they have to come back before the
  // tab is offered.
  show(true, {title, specialGiftPanel});
  fadeTo(*containerPanel, 1);
  const DayTab& today = tabs[currnetDailyBonus];
  today.giftTween->setEnabled(true);
  today.button->setInteractable(true);
  show(true, {today.sparkImage, today.greenTabImage});
  if (auto& quests = QuestManager::instance) quests->HideNotification();
}

// Remembers one gift at a time, with its parent, which must be read before the move.
// CloseTodaysGift puts a day's gift back; a milestone's gift stays on the stage, where ShowOpened
// hides it.
Node& DailyRewardHandler::MoveToStage(const Gift& gift) {
  giftAnotherParent->setActive(true);
  fadeTo(*containerPanel, 0);
  stagedGift = gift.giftTween->node();
  giftParentTransform = stagedGift->parent();
  stagedGift->setParent(*giftAnotherParent);
  return *stagedGift;
}

Routine DailyRewardHandler::PresentMilestone(int index) {
  const Milestone& milestone = milestones[index];
  analytics().LogFirebaseEvent_Impression("special.reward.panel");
  milestone.sparkImage->setActive(true);
  co_await seconds(2);

  // Ends after 1 + 0.25 = 1.25 seconds, within the wait of 1.5 below, so the gift has arrived
  // before its animator opens it.
  tween::move(MoveToStage(milestone), {}, kStep).delay(1);
  milestone.giftTween->setEnabled(true);
  co_await seconds(1.5);

  milestone.giftTween->setEnabled(false);
  AudioManager::PlayOneShot(Sound::DailyBonusRewardOut);
  show(false, {specialGiftPanel, title});
  milestone.animator->setEnabled(true);
  specialRewardAvailable = true;
  specialTiles.clear();
  for (const DailyBonusData& gift : allSpecialRewards[index].dayRewards) {
    // The number of tiles made so far is the index of the next slot, so the gifts fill the slots
    // in order.
    Node& slot = *at(giftContainerSpecial, countOf(specialTiles));
    slot.parent()->setActive(true);
    specialTiles.emplace_back(addGiftTile(slot, gift, {0, 30}));
  }
  show(true, {confettiBlast, containerPanelSpecial, giftClaimButtonSpecial, giftDobleClaimButtonSpecial});
  // OnClickClaimSpecialButton sets the flag and only the next GetInternetTime clears it, so it
  // serves one milestone in a check.
  co_await until([this] { return specialGiftCollected; });
  logPanelImpression();
}

void DailyRewardHandler::CloseMilestone() {
  AudioManager::PlayOneShot(Sound::DailyBonusClickBox);
  show(false, {confettiBlast, giftClaimButtonSpecial, giftDobleClaimButtonSpecial, containerPanelSpecial});
  for (int i = 0; i < countOf(milestones); ++i)
    if (allSpecialRewards[i].atDay <= dailyLoginCollectedCount) ShowOpened(milestones[i]);
}

void DailyRewardHandler::ShowOpened(const Milestone& milestone) {
  show(false, {milestone.giftTween->node(), milestone.sparkImage});
  milestone.giftOpened->setActive(true);
  milestone.button->setInteractable(false);
}

Routine DailyRewardHandler::OpenTodaysGift() {
  const DayTab& today = tabs[currnetDailyBonus];
  today.button->setInteractable(false);
  analytics().LogFirebaseEvent_ButtonTap("reward.open");
  analytics().LogFirebaseEvent_Impression("normal.reward.panel");
  AudioManager::PlayOneShot(Sound::DailyBonusClickBox);
  show(false, {specialGiftPanel, title});
  tween::move(MoveToStage(today), {}, kStep);
  // Sets 1 on the other days too, or the 0.7 of a last day would stay on the stage.
  tween::scale(*giftAnotherParent, currnetDailyBonus == kLastDay ? 0.7f : 1, kStep).ease(Ease::Linear);
  co_await seconds(0.5);

  AudioManager::PlayOneShot(Sound::DailyBonusRewardOut);
  today.animator->setEnabled(true);
  // Back to the origin first, so that each rise to 200 starts from the same place.
  show(true, {confettiBlast, giftContainer->at({})});
  tween::moveY(*giftContainer, 200, 1).ease(Ease::OutBack);
  // Stores the index that PayTodaysGift will pay, so it has to run before the claim button
  // appears.
  PickTodaysGift();
  co_await seconds(0.6);
  today.giftTween->setEnabled(false);
  co_await seconds(0.4);
  // The waits of 0.6 and 0.4 add up to the 1 second of the rise, so the buttons come as it ends.
  show(true, {giftClaimButton, giftDobleClaimButton});
}

void DailyRewardHandler::CloseTodaysGift() {
  restoreRoom();
  AudioManager::PlayOneShot(Sound::DailyBonusClickBox);
  show(false, {confettiBlast, giftClaimButton, giftDobleClaimButton});
  // Relies on MoveToStage having stored the node and its parent; the claim button appears only
  // after that.
  stagedGift->setParent(*giftParentTransform, false);
  stagedGift->at({}).setScale(1);
}

void DailyRewardHandler::UpdateClaimInDaysTexts() {
  for (int i = 0; i < countOf(milestones); ++i)
    milestones[i].rewardDetails->claimInDaysText->setText(
        fmt::format("Claim in {} Day(s)!", allSpecialRewards[i].atDay - dailyLoginCollectedCount));
}

// Any press closes the open popup, with the one click that the tap is to make.
void DailyRewardHandler::onFrame() {
  if (!input().pressed() || !AnyDetailVisible()) return;
  // Keeps ShowSpecialRewardDetails silent if the same tap also lands on a milestone. anyDetailOpen
  // is left alone, so that call can still tell which popup was open.
  disableSoundNext = true;
  AudioManager::PlayOneShot(Sound::BUTTON);
  HideDetailsAll();
}

void DailyRewardHandler::ShowSpecialRewardDetails(int reward) {
  analytics().LogFirebaseEvent_ButtonTap("reward.detail");
  // With no popup left on screen, what an earlier tap recorded is out of date and is dropped.
  if (!AnyDetailVisible()) {
    disableSoundNext = false;
    anyDetailOpen = -1;
  }
  HideDetailsAll(reward);
  // A tap on the open milestone closes it: onFrame has begun to hide popup 1, which still counts
  // as visible while it shrinks, so anyDetailOpen is still 1 and the test gives false. A tap on 2
  // opens that one instead.
  const bool opens = anyDetailOpen != reward;
  at(milestones, reward).rewardDetails->ShowRewardDetails(&allSpecialRewards[reward].dayRewards, opens);
  anyDetailOpen = opens ? reward : -1;
  if (!std::exchange(disableSoundNext, false)) AudioManager::PlayOneShot(Sound::BUTTON);
}

// The default of -1 matches no index, so all the popups are told to hide.
void DailyRewardHandler::HideDetailsAll(int except) {
  for (int i = 0; i < countOf(milestones); ++i)
    if (i != except) milestones[i].rewardDetails->ShowRewardDetails(nullptr, false);
}

bool DailyRewardHandler::AnyDetailVisible() const {
  return std::ranges::any_of(milestones, [](const Milestone& each) { return each.rewardDetails->Visible(); });
}

}  // namespace tessara
