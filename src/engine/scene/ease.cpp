/*
 * Turns linear progress into eased progress: eased pins both ends, then picks a curve. Most shapes
 * are written easing in, and out and inOut turn them round; outBounce is written directly in its
 * out form. The back and elastic curves leave the range 0 to 1 on their way, so callers must
 * accept such values.
 */
#include "engine/scene/tween.h"

namespace tessara {
namespace {

using Curve = float (*)(float);
constexpr float kPi = std::numbers::pi_v<float>;

// Each curve is written easing in; its other forms are reflections.
float sine(float t) { return 1 - std::cos(t * kPi / 2); }
float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float quart(float t) { return quad(quad(t)); }
float expo(float t) { return std::exp2(10 * (t - 1)); }
// Below 0 until t is about 0.63, and lowest near -0.1 at t = 0.42.
float back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float elastic(float t) { return expo(t) * std::cos((1 - t) * 2 * kPi / 0.3f); }

float out(Curve curve, float t) { return 1 - curve(1 - t); }
// Two half-size copies that meet at 0.5. With quad, 0.25 gives 0.25 / 2 = 0.125, and 0.75 gives 1
// - 0.125 = 0.875.
float inOut(Curve curve, float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

// A fall, then three hops, each a quarter as high as the one before.
float outBounce(float t) {
  // The landings are at x = 1, 2, 2.5 and 2.75, where each piece reaches 1. For t = 0.5, x is
  // 1.375 and the result 0.015625 + 0.75 = 0.765625.
  const float x = t * 2.75f;
  if (x < 1) return quad(x);
  if (x < 2) return quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return quad(x - 2.25f) + 0.9375f;
  return quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float eased(Ease ease, float t) {
  // Makes the ends exact, as expo(0) is 2^-10 rather than 0.
  if (t <= 0 || t >= 1) return std::clamp(t, 0.f, 1.f);
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return sine(t);
    case Ease::OutSine:    return out(sine, t);
    case Ease::InOutSine:  return inOut(sine, t);
    case Ease::InQuad:     return quad(t);
    case Ease::OutQuad:    return out(quad, t);
    case Ease::InOutQuad:  return inOut(quad, t);
    case Ease::InCubic:    return cubic(t);
    case Ease::OutCubic:   return out(cubic, t);
    case Ease::InOutCubic: return inOut(cubic, t);
    case Ease::InQuart:    return quart(t);
    case Ease::OutQuart:   return out(quart, t);
    case Ease::InExpo:     return expo(t);
    case Ease::OutExpo:    return out(expo, t);
    case Ease::InBack:     return back(t);
    case Ease::OutBack:    return out(back, t);
    case Ease::InOutBack:  return inOut(back, t);
    case Ease::OutElastic: return out(elastic, t);
    case Ease::OutBounce:  return outBounce(t);
  }
  // clang-format on
  return t;
}

}  // namespace tessara
