#pragma once

#include <vector>

#include "core/framework/singleton_component.h"

namespace tessara {

class ArrowDirectionObj;

// Moves its node along a quadratic curve through the world.
class CurveFlight : public Component {
 protected:
  void Launch(Vec2 control, Vec2 end, float rate, Action arrive);

 private:
  void onFrame() override;

  Vec2 p0, p1, p2;
  float elapsedTime = 0, rate_ = 1;
  bool isUpdate = false;
  Action arrive_;
};

// A coin that flies to a counter in half a second.
class GoldMoveEffect : public CurveFlight {
 public:
  Signal<int> updateGold;
  void Move(Vec2 target, int valueGold);
};

// Carries a found letter, or a booster's trail, to its target. The node stays active on arrival.
class CurveMove : public CurveFlight {
 public:
  float speed = 1;
  void Move(const Node& target, Vec2 position, Callback<> action);
};

// Pools of the board's coins, direction arrows and trails. An object is free while it is inactive.
class EffectManager : public SingletonComponent<EffectManager> {
 public:
  GoldMoveEffect& RegisterGoldMove();
  ArrowDirectionObj& RegisterArrowDirection();
  CurveMove& RegisterTrail();
  void HideAllArrowDirection() { HideAll(arrowDirectionObjs); }
  void HideAllTrail() { HideAll(trails); }

 private:
  Node& Take(Ref<Node>& pool, const char* containerName, const Builder& make);
  static void HideAll(const Ref<Node>& pool);

  Ref<Node> goldMoveEffects, arrowDirectionObjs, trails;
};

}  // namespace tessara
