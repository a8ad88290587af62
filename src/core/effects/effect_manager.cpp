/*
 * Flies nodes along curves and lends out pooled effects. A caller takes an object from
 * EffectManager, which activates it, and starts it with Move. CurveFlight then steers the node
 * frame by frame and calls the arrival action once. An object returns to its pool simply by being
 * deactivated.
 */
#include "core/effects/effect_manager.h"

#include "core/framework/template_container.h"
#include "engine/prelude.h"
#include "word/board/arrow_direction_obj.h"

namespace tessara {

void CurveFlight::Launch(Vec2 control, Vec2 end, float rate, Action arrive) {
  p0 = node().worldPosition();
  p1 = control;
  p2 = end;
  rate_ = rate;
  arrive_ = std::move(arrive);
  elapsedTime = 0;
  isUpdate = true;
}

void CurveFlight::onFrame() {
  if (!isUpdate) return;
  // The rate is in flights per second, so a rate of 2 arrives after half a second. The cap at 1
  // makes the last step land exactly on p2.
  const float t = std::min(1.f, elapsedTime += rate_ * gameTime().delta);
  // Halfway, the place is a quarter p0, half p1 and a quarter p2: the control point pulls the
  // curve but is not touched.
  node().setWorldPosition(lerp(lerp(p0, p1, t), lerp(p1, p2, t), t));
  isUpdate = t < 1;
  // The action is moved out before it runs, and isUpdate is already false, so an action that
  // launches the next flight does not have it wiped.
  if (!isUpdate) std::exchange(arrive_, {})();
}

void GoldMoveEffect::Move(Vec2 target, int valueGold) {
  Launch({target.x, 1.03f * node().worldPosition().y}, target, 2, [this, valueGold] {
    // The coin is free for reuse before the listeners hear of its value.
    setActive(false);
    updateGold(valueGold);
  });
}

void CurveMove::Move(const Node& target, Vec2 position, Callback<> action) {
  const Vec2 end = target.worldPosition();
  Launch({end.x + rng().between(1, 3), 1.2f * node().worldPosition().y}, end, speed, std::move(action));
  node().setWorldPosition(position);
}

// The container is made on first use. The first inactive child is taken, and the pool grows by one
// only when all are in use.
Node& EffectManager::Take(Ref<Node>& pool, const char* containerName, const Builder& make) {
  if (!pool) pool = node().addChild(containerName);
  const auto& items = pool->children();
  const auto free = std::find_if(items.begin(), items.end(), [](const auto& item) { return !item->activeSelf(); });
  Node& taken = free != items.end() ? **free : pool->instantiate("Effect", make);
  taken.setActive(true);
  return taken;
}

void EffectManager::HideAll(const Ref<Node>& pool) {
  // An empty pool reference, from before the first Take, ends the loop at once.
  for (int i = 0; pool && i < pool->childCount(); ++i) pool->child(i).setActive(false);
}

GoldMoveEffect& EffectManager::RegisterGoldMove() {
  return Take(goldMoveEffects, "Gold_Move_Effect_Container", TemplateContainer::Instance()->goldMoveEffect)
      .require<GoldMoveEffect>();
}

ArrowDirectionObj& EffectManager::RegisterArrowDirection() {
  return Take(arrowDirectionObjs, "Arrow_Direction_Container", TemplateContainer::Instance()->arrowDirection)
      .require<ArrowDirectionObj>();
}

CurveMove& EffectManager::RegisterTrail() {
  return Take(trails, "Trail_Effect_Container", TemplateContainer::Instance()->trail).require<CurveMove>();
}

}  // namespace tessara
