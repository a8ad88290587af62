/*
 * Finds or adds an animation component on a node, plays it frame by frame and retires it. Play
 * settles the start value and either starts at once or waits in a routine; onFrame then passes the
 * elapsed time to Apply until Finish loops, destroys or reports. Play reads the delay and the
 * start mode, so those must be set before it is called.
 */
#include "core/framework/ui_animation.h"

#include "engine/prelude.h"

namespace tessara {
namespace {

template <class Test>
std::vector<UIAnimation*> animationsOn(const Node& node, Test test) {
  // Collected first and acted on afterwards, so callers can destroy what they find without
  // disturbing this walk over the components.
  std::vector<UIAnimation*> found;
  for (const auto& component : node.components())
    if (auto* animation = dynamic_cast<UIAnimation*>(component.get()); animation && test(*animation))
      found.push_back(animation);
  return found;
}

}  // namespace

UIAnimation& UIAnimation::GetUIAnimation(Node& node, Type type) {
  // A component told to destroy itself may still be on the node; reusing it would lose the new
  // animation with it.
  const auto live = animationsOn(node, [&](auto& each) { return each.type == type && !each.isDestroyed; });
  return live.empty() ? node.add<UIAnimation>(type) : *live.front();
}

UIAnimation& UIAnimation::CreateUIAnimation(Node& node, Type type, float duration, bool useCurrentFrom) {
  // A reused component keeps its loop type, style, delay, id and finish action; only the three
  // fields below are set anew.
  UIAnimation& animation = GetUIAnimation(node, type);
  animation.duration = duration;
  animation.useCurrentFrom = useCurrentFrom;
  animation.destroyOnFinish = true;
  return animation;
}

UIAnimation& UIAnimation::CreateAnimation(Type type, Node& node, std::optional<float> from, float to, float duration) {
  UIAnimation& animation = CreateUIAnimation(node, type, duration, !from);
  animation.fromValue = from.value_or(animation.fromValue);
  animation.toValue = to;
  return animation;
}

UIAnimation& UIAnimation::CreateColorAnimation(Node& node, std::optional<Color> from, Color to, float duration) {
  UIAnimation& animation = CreateUIAnimation(node, Type::Color, duration, !from);
  animation.fromColor = from.value_or(kWhite);
  animation.toColor = to;
  return animation;
}

UIAnimation* UIAnimation::GetAnimation(const Node& node, Type type) {
  const auto found = animationsOn(node, [&](auto& each) { return each.type == type; });
  return found.empty() ? nullptr : found.front();
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(const Node& node, const std::string& id) {
  return animationsOn(node, [&](auto& each) { return each.id == id; });
}

void UIAnimation::PlayAllById(const Node& node, const std::string& id) {
  for (UIAnimation* each : GetAnimationsById(node, id)) each->Play();
}

void UIAnimation::StopAllById(const Node& node, const std::string& id) {
  for (UIAnimation* each : GetAnimationsById(node, id)) each->Stop();
}

void UIAnimation::DestroyAllAnimations(const Node& node) {
  for (UIAnimation* each : animationsOn(node, [](auto&) { return true; })) each->Destroy();
}

float& UIAnimation::Property() const {
  Node& n = node();
  // Indexed by Type, so ScaleY, the fourth, gives scale.y. For Color, Play merely reads alpha into
  // a fromValue that goes unused.
  float* const byType[] = {&n.position.x, &n.position.y, &n.scale.x, &n.scale.y, &n.rotation, &n.size.x, &n.size.y};
  return type < Type::Color ? *byType[static_cast<int>(type)] : n.alpha;
}

void UIAnimation::Play() {
  if (type == Type::Color && !(graphic = node().get<Graphic>()))
    return logError("[UIAnimation] Cannot play a Color animation on {}: it has no Graphic", node().name);
  if (useCurrentFrom && graphic) fromColor = graphic->color;
  if (useCurrentFrom) fromValue = Property();
  // With no duration this already shows the end value, because Apply takes t as 1.
  if (startOnFirstFrame) Apply(0);
  elapsedTime = 0;
  isPlaying = startDelay <= 0;
  if (!isPlaying) start(StartAfterDelay());
}

UIAnimation& UIAnimation::PlayNow(Style playStyle, Curve curve) {
  style = playStyle;
  animationCurve = std::move(curve);
  startOnFirstFrame = true;
  OnAnimationFinished = {};
  Play();
  return *this;
}

Routine UIAnimation::StartAfterDelay() {
  co_await seconds(startDelay);
  elapsedTime = 0;
  isPlaying = true;
}

void UIAnimation::onFirstFrame() {
  if (playOnStart) Play();
}

void UIAnimation::onFrame() {
  if (!isPlaying) return;
  Apply(elapsedTime += gameTime().delta);
  if (elapsedTime >= duration) Finish();
}

void UIAnimation::Apply(float time) {
  float t = duration > 0 ? std::min(time, duration) / duration : 1;
  if (style == Style::EaseIn) t = eased(Ease::InCubic, t);
  if (style == Style::EaseOut) t = eased(Ease::OutCubic, t);
  if (style == Style::Custom && animationCurve) t = animationCurve(t);
  // Only colours are clamped: a custom curve that gives 1.1 takes a value from 0 to 100 on to 110.
  if (type != Type::Color)
    Property() = std::lerp(fromValue, toValue, t);
  else if (graphic)
    graphic->color = lerp(fromColor, toColor, std::clamp(t, 0.f, 1.f));
}

void UIAnimation::Finish() {
  isPlaying = false;
  if (loopType == LoopType::Reverse) {
    // Otherwise Play would overwrite the swapped start with whatever the property holds by then.
    useCurrentFrom = false;
    std::swap(fromValue, toValue);
    std::swap(fromColor, toColor);
  }
  if (loopType != LoopType::None) return Play();
  // Comes before the action, so an action that asks for the same type gets a fresh component and
  // not the one being removed.
  if (destroyOnFinish) Destroy();
  OnAnimationFinished(node());
}

void UIAnimation::Destroy() {
  isDestroyed = true;
  isPlaying = false;
  destroyComponent();
}

}  // namespace tessara
