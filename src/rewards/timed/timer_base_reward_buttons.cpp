/*
 * Runs the buttons that lead to the waiting rewards, and the missile that flies to a spot before
 * its button appears. The buttons share one countdown target, the soonest end in savedData, and
 * UpdateButtons rebuilds their state from it whenever a button is added or removed. Between
 * rebuilds the counters advance by game time in onFrame.
 */
#include "core/audio/audio_manager.h"
#include "engine/prelude.h"
#include "rewards/timed/timer_base_reward_handler.h"

namespace tessara {
namespace {

constexpr float kMissileFlight = 1.5f;

// Picks x and y independently, so the point lies in the rectangle spanned by a and b, not on the
// line between them.
Vec2 somewhereBetween(Vec2 a, Vec2 b) { return {rng().between(a.x, b.x), rng().between(a.y, b.y)}; }

// A cubic Bezier evaluated by repeated lerps: t = 0 gives p[0], t = 1 gives p[3], and the two
// middle points only pull the path towards them.
Vec2 onCurve(const std::array<Vec2, 4>& p, float t) {
  const Vec2 middle = lerp(p[1], p[2], t);
  return lerp(lerp(lerp(p[0], p[1], t), middle, t), lerp(middle, lerp(p[2], p[3], t), t), t);
}

}  // namespace

void TimerBaseRewardHandler::AddNewButton(Node& spot) {
  // A spot that went with its scene no longer counts, though the next scene has one of the same name.
  for (const ButtonsData& each : buttonsData)
    if (each.parent && each.parent->name == spot.name) return;
  Node& instance = spot.instantiate("YourRewardButton", buttonTemplate);
  instance.getInChildren<Button>()->onClick.add(*this, &TimerBaseRewardHandler::OnClickYourRewardButton);
  buttonsData.push_back({instance, instance.named("TimerContainer"), instance.named("Notification"),
                         instance.named("Timer").require<Text>(), spot});
  UpdateButtons();
}

void TimerBaseRewardHandler::RemoveButton(const Node& spot) {
  // Entries whose spot or button has gone with its scene are swept out here too, whatever spot was
  // asked for.
  std::erase_if(buttonsData, [&](const ButtonsData& each) {
    if (!each.parent || !each.instance) return true;
    if (each.parent->name != spot.name) return false;
    each.instance->destroy();
    return true;
  });
  UpdateButtons();
}

void TimerBaseRewardHandler::UpdateButtons() {
  // Comes first because it fills in fullLength, which limits RemainingDateTime, and restarts waits
  // that are too long.
  HoldWaits();
  // With nothing pending this stays at the float maximum, so neither the badge nor the timer
  // shows.
  float soonest = std::numeric_limits<float>::max();
  for (const auto& pending : savedData) soonest = std::min(soonest, pending.RemainingDateTime());
  const bool counting = !savedData.empty() && soonest > 0;
  for (ButtonsData& button : buttonsData) {
    // The old counter goes even when the button no longer exists, so that it stops running for a
    // dead node.
    button.counter.reset();
    if (!button.instance) continue;
    button.notification->setActive(soonest == 0);
    button.timerContainer->setActive(counting);
    if (!counting) continue;
    // The callback holds refs to the nodes, not to the ButtonsData, because the vector may move
    // its entries.
    button.counter.emplace(soonest, 0, ECounterType::Minutes, button.timer,
                           [dot = button.notification, timer = button.timerContainer] {
                             if (!dot) return;
                             dot->setActive(true);
                             timer->setActive(false);
                           });
    button.counter->Start();
  }
}

void TimerBaseRewardHandler::onFrame() { AdvanceCountdowns(gameTime().delta); }

void TimerBaseRewardHandler::AdvanceCountdowns(float elapsed) {
  for (ButtonsData& button : buttonsData)
    if (button.counter) button.counter->Update(elapsed);
}

void TimerBaseRewardHandler::DisableNotification() {
  for (const ButtonsData& button : buttonsData)
    if (button.notification) button.notification->setActive(false);
}

void TimerBaseRewardHandler::OnClickYourRewardButton() {
  DisableNotification();
  AudioManager::PlayOneShot(Sound::BUTTON);
  scenes().loadAdditive("TimerReward");
}

void TimerBaseRewardHandler::StartTweenWithSpeed(Node& target, bool addButton) {
  Node& missile = scenes().activeRoot().instantiate("Missile", missileTemplate);
  missile.setScale(0.5f);
  // Half of the end is the midpoint because the flight starts at the origin: a target at (600,
  // 400) gives (300, 200).
  const Vec2 start, end = target.worldPosition(), middle = end / 2;
  const std::array first{start, somewhereBetween(start, middle), somewhereBetween(start, middle), middle};
  const std::array second{middle, somewhereBetween(end, middle), somewhereBetween(end, middle), end};
  // One value runs from 0 to 2 over both curves: 1.25 is a quarter of the second. They share the
  // middle point, so there is no jump at 1.
  tween::value(&missile, 0, 2, kMissileFlight, [&missile, first, second](float t) {
    missile.setWorldPosition(t < 1 ? onCurve(first, t) : onCurve(second, t - 1));
  }).onComplete(this, [this, &missile, spot = Ref<Node>(target), addButton] {
    missile.destroy();
    if (addButton && spot) AddNewButton(*spot);
  });
}

}  // namespace tessara
