/*
 * Moves a node's position, scale, rotation, size, alpha or colour between two values over time.
 * The named shortcuts lead into CreateAnimation, which finds or adds the component and fills it
 * in; the caller may then change the public fields before Play or PlayNow. Private state holds the
 * elapsed time and tells whether the component is running or already being removed.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

// Animates one property of its node. A node carries at most one live animation of each type, so a new request
// retargets a running one: `UIAnimation::ScaleX(node, 1, 0.2f).Play()`. It stands still while the node is inactive.
class UIAnimation : public Component {
 public:
  // The order matters: Property uses the values before Color as table indexes, so a new float
  // property needs its place in both lists.
  enum class Type { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
  // A loop goes through Play after each round, startDelay included, and never reaches
  // destroyOnFinish or the finish action. Reverse also swaps the two ends.
  enum class LoopType { None, Repeat, Reverse };
  enum class Style { Linear, EaseIn, EaseOut, Custom };
  using Curve = std::function<float(float)>;

  explicit UIAnimation(Type type) : type(type) {}

  // Each gives the animation without playing it. Those without `from` start at the present value.
  using A = UIAnimation&;
  // The present value is read in Play and not here, so a move between the two calls still counts.
  static A PositionX(Node& n, float to, float time) { return CreateAnimation(Type::PositionX, n, {}, to, time); }
  static A PositionY(Node& n, float to, float time) { return CreateAnimation(Type::PositionY, n, {}, to, time); }
  static A ScaleX(Node& n, float to, float time) { return CreateAnimation(Type::ScaleX, n, {}, to, time); }
  static A ScaleY(Node& n, float to, float time) { return CreateAnimation(Type::ScaleY, n, {}, to, time); }
  static A RotationZ(Node& n, float to, float time) { return CreateAnimation(Type::RotationZ, n, {}, to, time); }
  static A Width(Node& n, float to, float time) { return CreateAnimation(Type::Width, n, {}, to, time); }
  static A Height(Node& n, float to, float time) { return CreateAnimation(Type::Height, n, {}, to, time); }
  static A Alpha(Node& n, float to, float time) { return CreateAnimation(Type::Alpha, n, {}, to, time); }
  // The extra value comes before the target: PositionX(n, 0, 100, 0.2f) starts at 0, while
  // PositionX(n, 100, 0.2f) starts wherever the node is.
  static A PositionX(Node& n, float from, float to, float time) {
    return CreateAnimation(Type::PositionX, n, from, to, time);
  }
  static A PositionY(Node& n, float from, float to, float time) {
    return CreateAnimation(Type::PositionY, n, from, to, time);
  }
  static A ScaleX(Node& n, float from, float to, float time) {
    return CreateAnimation(Type::ScaleX, n, from, to, time);
  }
  static A ScaleY(Node& n, float from, float to, float time) {
    return CreateAnimation(Type::ScaleY, n, from, to, time);
  }
  static A RotationZ(Node& n, float from, float to, float time) {
    return CreateAnimation(Type::RotationZ, n, from, to, time);
  }
  static A Width(Node& n, float from, float to, float time) { return CreateAnimation(Type::Width, n, from, to, time); }
  static A Height(Node& n, float from, float to, float time) {
    return CreateAnimation(Type::Height, n, from, to, time);
  }
  static A Alpha(Node& n, float from, float to, float time) { return CreateAnimation(Type::Alpha, n, from, to, time); }
  static A CreateAnimation(Type type, Node& node, std::optional<float> from, float to, float duration);
  // The node needs a Graphic by the time of Play, which otherwise logs an error and does nothing
  // more.
  static A CreateColorAnimation(Node& node, std::optional<Color> from, Color to, float duration);
  static A CreateUIAnimation(Node& node, Type type, float duration, bool useCurrentFrom);
  static A GetUIAnimation(Node& node, Type type);

  static UIAnimation* GetAnimation(const Node& node, Type type);
  static std::vector<UIAnimation*> GetAnimationsById(const Node& node, const std::string& id);
  static void PlayAllById(const Node& node, const std::string& id);
  static void StopAllById(const Node& node, const std::string& id);
  static void DestroyAllAnimations(const Node& node);

  void Play();
  // Plays with this style, showing the start value at once and dropping any earlier finish action.
  UIAnimation& PlayNow(Style playStyle, Curve curve = {});
  // Leaves the property where it is, without a finish action; a later Play starts over instead of
  // resuming.
  void Stop() { isPlaying = false; }
  bool IsPlaying() const { return isPlaying; }

  std::string id;
  Type type;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  Curve animationCurve;
  float duration = 0, startDelay = 0;
  float fromValue = 0, toValue = 0;
  Color fromColor, toColor;
  // startOnFirstFrame shows the start value inside Play, which counts most with a startDelay, as
  // nothing is applied during the wait.
  bool startOnFirstFrame = false, useCurrentFrom = false, playOnStart = false, destroyOnFinish = false;
  Callback<Node&> OnAnimationFinished;

 private:
  void onFirstFrame() override;
  void onFrame() override;
  float& Property() const;
  void Apply(float time);
  void Finish();
  void Destroy();
  Routine StartAfterDelay();

  // Looked up by Play for Color alone, so it stays empty for the other types.
  Ref<Graphic> graphic;
  float elapsedTime = 0;
  bool isPlaying = false, isDestroyed = false;
};

}  // namespace tessara
