/*
 * Runs the event screen: it picks one of three faces from the state of DynamicEvents, keeps the
 * timers and buttons current on each frame, and pays the gifts that completed levels earn.
 * OnSuccess is the centre of it, called on the first frame and again when the Success signal
 * fires, and it hides the faces before one is chosen. Joining and paid gifts are recorded through
 * DynamicEvents, not here. The ways out end in Unload, which removes the scene that holds this
 * node.
 */
#include "rewards/events/ui.h"

#include "core/audio/audio_manager.h"
#include "core/state/game_constants.h"
#include "core/state/rewards.h"
#include "engine/base/saturating.h"
#include "engine/prelude.h"
#include "rewards/events/dynamic_events.h"
#include "rewards/events/events_manager.h"
#include "rewards/events/reward_h.h"
#include "rooms/screen/ui_manager.h"
#include "word/lives/energy_manager.h"

namespace tessara {
namespace {

using enum EventKind;
using Kind = RewardH::AllRewards;

DynamicEvents& events() { return *DynamicEvents::instance; }

struct GiftPart {
  Kind kind;
  ERewardType balance;
  // Points at the field of a gift that holds this part's amount, so one loop can pay parts of
  // different kinds.
  int AllRewards::*amount;
};
// In the order of payment.
constexpr GiftPart kGiftParts[] = {{Kind::COINS, ERewardType::Coins, &AllRewards::rewardCoins},
                                   {Kind::GEMS, ERewardType::Gems, &AllRewards::rewardGems},
                                   {Kind::GLOVES, ERewardType::Bulb, &AllRewards::rewardBoosterGloves},
                                   {Kind::HAMMER, ERewardType::Shuffle, &AllRewards::rewardBoosterHammer},
                                   {Kind::FIREWORK, ERewardType::Glass, &AllRewards::rewardBoosterFirework},
                                   {Kind::UNLIMITEDLIVESFORTIME, ERewardType::None, &AllRewards::unlimitedLivesTime}};

// False when there is nothing to pay.
bool credit(const GiftPart& part, int amount) {
  if (amount == 0) return false;
  if (part.kind != Kind::UNLIMITEDLIVESFORTIME) {
    creditReward(part.balance, amount);
    return true;
  }
  // With HeartForeverPurchased set, the timed part is not started, and the false result keeps its
  // tile off the stage too.
  if (GameConstants::HeartForeverPurchased == 1) return false;
  GameConstants::HeartForeverTemporaryTime = amount;
  events().StartUnlimitedLives(amount);
  return true;
}

void setAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
  for (const auto& each : nodes) each->setActive(active);
}

void setAllTexts(const std::vector<Ref<Text>>& labels, const std::string& text) {
  for (const auto& each : labels) each->setText(text);
}

}  // namespace

void UI::onEnable() {
  DynamicEvents::Success.add(*this, &UI::OnSuccess);
  DynamicEvents::OnEnd.add(*this, &UI::OnEnd);
}

void UI::onDisable() {
  DynamicEvents::Success.remove(this);
  DynamicEvents::OnEnd.remove(this);
}

void UI::onFirstFrame() {
  const auto& room = UIManager::instance;
  // Without a room the screen stays if the event has been accepted or the level began while it was
  // running; MiddleOfGame closes it in either case.
  const bool outOfPlace = GameConstants::StartedLevelWhenEventWasRunning == 0 && !room && events().EventAccepted() == 0;
  if (outOfPlace || GameConstants::MiddleOfGame == 1) return Unload();
  exitButton->setActive(static_cast<bool>(room));
  if (room) room->UpdateLifeBar(events().Joined(DoubleHearts));
  OnSuccess();
}

void UI::onFrame() {
  if (events().eventIsRunning)
    setAllTexts(endsInTimers, events().GetRemainingTime());
  else if (events().eventIsNearby)
    setAllTexts(startsInTimers, events().GetNearbyEventTime());
  UpdateStartButtons();
}

void UI::OnSuccess() {
  logDebug("Event Success!");
  for (const Face* face : {&eventIsRunningIntroPanel, &eventIsRunningPanel, &beforeEventStartsPanel})
    face->root->setActive(false);
  UpdateStartButtons();
  UpdateProgress();
  if (!events().eventIsRunning) return CreateRewardsBeforeEvent();
  events().showWin || events().showIntro ? CreateIntroEvent() : CreateRewards();
}

void UI::OnEnd() {
  logDebug("Event ended!");
  Exit();
}

void UI::Exit() {
  AudioManager::PlayOneShot(Sound::BUTTON);
  Unload();
}

void UI::Unload() { scenes().unload(node().scene()); }

void UI::ShowFace(const Face& face, EventKind kind) {
  titleText->setTerm(knownEvent(kind).titleTerm);
  for (const auto& [each, content] : face.contents) content->setActive(each == kind);
  face.root->setActive(true);
}

void UI::UpdateStartButtons() {
  const bool playable = events().Playable(), joined = events().EventAccepted() == 1;
  // Exactly one of the three lists is shown. Playable and not joined gives Join; playable and
  // joined gives Play, or OK for Double Hearts, which has no levels; not playable gives OK.
  const bool hasLevels = playable && joined && !events().Running(DoubleHearts);
  setAllActive(allStartButtons, playable && !joined);
  setAllActive(playButtons, hasLevels);
  setAllActive(doneButtons, !playable || (joined && !hasLevels));
  giftBoxPanelBeforeAccepting->setActive(!joined);
  giftBoxEventUI->setActive(joined);
}

void UI::UpdateProgress() {
  setAllTexts(completedLevelsText, fmt::format("{}/{}", events().completedLevels, EventsManager::kEventLevels));
  giftBoxProgress->setValue(events().completedLevels);
}

void UI::CreateRewardsBeforeEvent() {
  // Unknown has no content on the face, so without an upcoming event the face shows its title and
  // shared parts alone.
  ShowFace(beforeEventStartsPanel, events().nearbyEvent ? events().nearbyEvent->kind() : Unknown);
}

void UI::CreateIntroEvent() {
  ShowFace(eventIsRunningIntroPanel, events().currentEvent->kind());
  if (events().Running(DoubleHearts)) Unload();
}

void UI::CreateRewards() {
  ShowFace(eventIsRunningPanel, events().currentEvent->kind());
  if (!events().Running(GiftBox)) return;
  const std::vector<AllRewards>& gifts = events().currentEvent->eventRewards;
  const int count = events().completedLevels, nodes = std::min(countOf(gifts), countOf(rewardButtonsGiftBox));
  for (int index = 0; index < nodes; ++index) {
    RewardH& milestone = *rewardButtonsGiftBox[index];
    milestone.setActive(true);
    milestone.rewardNum = index + 1;
    milestone.gift = gifts[index];
    milestone.ProcessReward(count);
  }
  const auto& levels = knownEvent(GiftBox).giftLevels;
  // Finds the first gift level that is not below the count. With levels 5, 10 and 15, a count of 6
  // opens the bubble of 10, and a count of 16 gives 3 and opens none.
  const auto next = std::ranges::lower_bound(levels, count) - levels.begin();
  if (next < std::min(nodes, countOf(levels))) rewardButtonsGiftBox[next]->ShowRewardDetails();
}

void UI::StartEvent() {
  AudioManager::PlayOneShot(Sound::CONFIRM);
  events().AcceptEvent();
  // Must follow AcceptEvent, because it reads EventAccepted to trade Join for Play or OK.
  UpdateStartButtons();
  // The Gift Box stays open, as joining has just uncovered its track of boxes.
  if (!events().Running(GiftBox)) Unload();
}

// The room may answer with a panel of its own, which this screen would cover.
void UI::StartStackCardsEvent() {
  if (auto& room = UIManager::instance) room->StartGame();
  Unload();
}

void UI::StartGiftBoxEvent() {
  if (EnergyManager::Instance->MyEnergyCount() <= 0) {
    if (auto& room = UIManager::instance) room->notEnoughLivesPanel->setActive(true);
    return Unload();
  }
  const std::vector<AllRewards>& gifts = events().currentEvent->eventRewards;
  // After 4 completed levels this starts level 5. At 15 nothing starts, as StartEventLevel ignores
  // 16.
  if (!gifts.empty() && saturatingAdd(events().completedLevels, -1) <= gifts.back().rewardAtLevel)
    EventsManager::instance->StartEventLevel(saturatingAdd(events().completedLevels, 1));
}

void UI::CompleteLevel(int levelNum) {
  PayGifts(levelNum);
  if (levelNum == knownEvent(StackCards).giftLevels.back()) events().MarkComplete();
}

void UI::CompleteLevelGiftBox(int levelNum) {
  eventIsRunningIntroPanel.root->setActive(true);
  PayGifts(levelNum);
  if (levelNum == EventsManager::kEventLevels) {
    events().MarkComplete();
    GameConstants::isPlayingEventLevel = 0;
  }
  UpdateProgress();
}

void UI::PayGifts(int levelNum) {
  // Cleared before the early return, so a level without a gift does not leave the tiles of the
  // last one on the stage.
  for (const auto& slot : allRewardsWin) slot->hide().destroyChildren();
  const std::vector<AllRewards>& gifts = events().currentEvent->eventRewards;
  const auto first = std::ranges::find(gifts, levelNum, &AllRewards::rewardAtLevel);
  // Gifts of one level share their flag.
  const int position = static_cast<int>(first - gifts.begin());
  if (first == gifts.end() || events().GetRewardAccepted(position) == 1) return;
  // The flag is set before the payment, so a second call for the same level returns above and pays
  // nothing.
  events().AcceptReward(position, 1);

  int tiles = 0;
  for (const AllRewards& gift : gifts)
    for (const GiftPart& part : kGiftParts) {
      // credit pays as it is evaluated, so the level test must stay in front of it, or gifts of
      // other levels would be paid as well.
      if (gift.rewardAtLevel != levelNum || !credit(part, gift.*part.amount)) continue;
      // The part has been paid by now; a seventh one merely goes without a tile.
      if (tiles == countOf(allRewardsWin)) continue;
      Node& slot = *allRewardsWin[tiles++];
      slot.setActive(true);
      addGiftTile(slot, part.kind, gift.*part.amount).setScale(5);
    }
}

}  // namespace tessara
