/*
 * Sends heaps of reward icons flying to the places where the rewards are counted. ShowParticle
 * picks the group for a reward and OnInitialise readies it; FlyIn then moves the icons under a
 * landing node and tweens them to its centre. A group with a counter holds it from the start until
 * Land lets go. At the end the icons return to their group, which hides until its next use.
 */
#include "core/effects/ui_particle_handler.h"

#include "core/audio/audio_manager.h"
#include "core/state/rewards.h"
#include "engine/prelude.h"
#include "theme/sort_order.h"

namespace tessara {
namespace {

constexpr int kIconsPerGroup = 11;
constexpr float kFirstDeparture = 0.25f, kFlight = 0.55f;

// Keeps a landing point over its counter, whatever the screen's shape.
class Follower : public Component {
 public:
  explicit Follower(Node& leader) : leader_(leader) {}

 private:
  void onLateFrame() override {
    // Runs late in the frame, after the leader may have moved. A leader that is gone leaves the
    // node where it is.
    if (leader_) node().setCanvasPosition(leader_->canvasPosition());
  }
  Ref<Node> leader_;
};

// The landing point is a node of its own beside the group, so it can follow the target while the
// group stays put. Without a target it stays where it is put, which is what the furniture group
// needs.
UIParticle& buildGroup(Node& parent, ERewardType kind, Node* target, void (*playSound)(),
                       theme::Counter* counter = nullptr) {
  Node& landing = parent.addChild("Landing");
  if (target) landing.add<Follower>(*target);
  UIParticle& group = parent.addChild("Fly-in").hide().add<UIParticle>();
  group.endPositionRectTransform = landing;
  if (counter) group.counter = *counter;
  group.onFirstLanding.add(&group, playSound);
  // The first picture is centred; the others turn by 2.4 radians each and move outwards, from 25
  // for the second to 22 + 30 = 52 for the last.
  for (int i = 0; i < kIconsPerGroup; ++i) {
    Node& icon = group.node().addChild("Icon").hide();
    // Each is drawn a little off its node, so that they pop up as a heap and not as one.
    const Vec2 offset = Vec2{std::cos(i * 2.4f), std::sin(i * 2.4f)} * (i == 0 ? 0.f : 22.f + i * 3);
    icon.addChild("Picture", offset, {120, 120}).add<Image>(rewardIcon(kind)).preserveAspect = true;
    group.particles.push_back(icon);
  }
  return group;
}

}  // namespace

// Needed before a new flight and after each one, because icons in flight are children of the
// landing node and hiding the group would not hide them.
void UIParticle::RecallIcons() {
  for (const auto& icon : particles) {
    tween::kill(*icon);
    icon->setParent(node(), false);
    icon->setActive(false);
  }
}

void UIParticle::OnInitialise(int amount, float delay) {
  startDelay = delay;
  // One icon always stays behind: with 11 in the group, an amount of 3 sends 3 and an amount of
  // 500 sends 10.
  particleLength = std::min(countOf(particles) - 1, amount);
  RecallIcons();
  // Leaves before the counter is held, since with no icons to fly nothing would release it.
  if (particleLength <= 0) return;
  if (counter) holding = counter->hold();
  setActive(true);
}

void UIParticle::Land() {
  // The counter is released before the listeners are called, so it is free to move by the time the
  // sound starts.
  holding.reset();
  onFirstLanding();
}

Routine UIParticle::FlyIn() {
  co_await seconds(startDelay);
  for (int i = 0; i < particleLength; ++i) {
    Node& icon = *particles[i];
    icon.position = {};
    icon.setScale(1);
    // The icon changes parent at full scale while standing at the group's centre, and is shrunk
    // only afterwards to pop up. From then on {} means the landing's centre, so a moving counter
    // is still hit.
    icon.setParent(*endPositionRectTransform);
    icon.setScale(0);
    icon.setActive(true);
    tween::scale(icon, startScale, 0.2f).ease(Ease::OutBack);
    tween::move(icon, {}, kFlight).delay(kFirstDeparture + i * delayValue);
    tween::scale(icon, endScale, kFlight).delay(kFirstDeparture + i * delayValue);
  }
  // Comes after 0.25 + 0.275 = 0.525 seconds, when the first icon is halfway through its flight
  // time.
  after(kFirstDeparture + kFlight / 2, [this] { Land(); });
  // The callbacks run first, then the icons come home, and the group is hidden last.
  after(kFirstDeparture + (particleLength + 1) * delayValue + 0.2f, [this] {
    callbackEvents();
    RecallIcons();
    setActive(false);
  });
}

UIParticleHandler::~UIParticleHandler() = default;

void UIParticleHandler::ShowParticle(ERewardType rewardType, int amount, float startDelay) {
  // Asks with contains first, because operator[] would add an empty entry for a reward without a
  // group.
  if (elements.contains(rewardType)) elements[rewardType]->OnInitialise(amount, startDelay);
}

void UIParticleHandler::SendGemsParticle2(int amount, float startDelay) {
  if (gemsParticle2Element) gemsParticle2Element->OnInitialise(amount, startDelay);
}

// Runs the other way round from the rest: five coins leave the coin counter, which this group
// follows, and land on the furniture. The target's world position is converted for the landing
// node, and no counter is held.
void UIParticleHandler::EnableFurnitureParticle(const Node& endParent) {
  UIParticle& group = *furnitureCoinParticleElement;
  group.SetEndPositionParent(group.endPositionRectTransform->positionForWorld(endParent.worldPosition()));
  group.OnInitialise(5, 0);
}

void UIParticleHandler::PlayCoinParticleSfx() { AudioManager::PlayOneShot(Sound::COINPARTICLESFX); }
void UIParticleHandler::PlayGemParticleSfx() { AudioManager::PlayOneShot(Sound::GEMPARTICELSFX); }
void UIParticleHandler::PlayBoostParticleSfx() { AudioManager::PlayOneShot(Sound::BUTTON); }

UIParticleHandler& buildParticleHandler(Node& parent, const FlyInTargets& targets) {
  using enum ERewardType;
  using Handler = UIParticleHandler;
  Node& root = parent.addFill("Fly-ins");
  root.add<Canvas>(theme::order::kFlyIn);
  Handler& handler = root.add<Handler>();
  // Only coins and gems pass a counter to hold; the boosters and the star just fly to their
  // targets.
  handler.elements[Coins] = buildGroup(root, Coins, &targets.coins, Handler::PlayCoinParticleSfx, targets.coinsCounter);
  handler.elements[Gems] = buildGroup(root, Gems, &targets.gems, Handler::PlayGemParticleSfx, targets.gemsCounter);
  handler.elements[Shuffle] = buildGroup(root, Shuffle, &targets.shuffle, Handler::PlayBoostParticleSfx);
  handler.elements[Bulb] = buildGroup(root, Bulb, &targets.bulb, Handler::PlayBoostParticleSfx);
  handler.elements[Glass] = buildGroup(root, Glass, &targets.glass, Handler::PlayBoostParticleSfx);
  handler.elements[Star] = buildGroup(root, Star, &targets.star, Handler::PlayBoostParticleSfx);
  // A second gems group with the same target, because starting a group again recalls its icons.
  // With two, one flight of gems can begin while another is still in the air.
  handler.gemsParticle2Element =
      buildGroup(root, Gems, &targets.gems, Handler::PlayGemParticleSfx, targets.gemsCounter);
  handler.furnitureCoinParticleElement = buildGroup(root, Coins, nullptr, Handler::PlayCoinParticleSfx);
  handler.furnitureCoinParticleElement->node().add<Follower>(targets.coins);
  return handler;
}

}  // namespace tessara
