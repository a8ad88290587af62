/*
 * Supplies the plane arithmetic of the engine as small float value types: vectors, boxes, affine
 * maps and colours. A Transform moves points through its call operator and differences between
 * points through direction(), which leaves the origin out; its product, inverse and bounding box
 * build on these two. A Rect stores two corners without ordering them, so a box may come out
 * inverted, and empty() is the test for that.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tessara {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any number types, so that layouts can mix ints and floats without casts.
  constexpr Vec2(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  // A vector no longer than 1e-6 gives zero, which avoids dividing by zero or by a length lost in
  // rounding.
  Vec2 normalized() const { return length() > 1e-6f ? *this / length() : Vec2{}; }
};

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// Lands exactly on `to` once it is within one step, so it doesn't overshoot and swing back: from 0
// to 10 by steps of 4 it passes 4 and 8, then gives 10.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
  return distance(from, to) <= step ? to : from + (to - from).normalized() * step;
}
constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 centre() const { return (min + max) / 2; }
  constexpr float width() const { return max.x - min.x; }
  constexpr float height() const { return max.y - min.y; }
  constexpr bool empty() const { return width() <= 0 || height() <= 0; }
  // All four edges count as inside, so a point on the edge shared by two boxes is in both.
  constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Boxes that don't meet give an inverted result, which empty() reports: 0..2 with 5..8 gives
  // 5..2, a width of -3.
  constexpr Rect intersection(Rect o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// An affine map of the plane: p -> origin + p.x * xAxis + p.y * yAxis.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 p) const { return origin + direction(p); }
  // `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    // The inner axes are directions, so this map's origin must not be added to them; only the
    // inner origin is mapped as a point.
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }
  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A map that flattens the plane has no inverse; its "inverse" sends everything to zero.
  constexpr Transform inverse() const {
    const float d = determinant();
    if (d == 0) return {{}, {}, {}};
    // The axes must be in place first, because the new origin is the old one sent back through
    // them and negated. With axes (2, 0) and (0, 2) and origin (6, 0), the inverse has axes of 0.5
    // and origin (-3, 0).
    Transform result{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
    result.origin = -result.direction(origin);
    return result;
  }
  // The upright box around a mapped rectangle.
  Rect bounds(Rect r) const {
    const Vec2 centre = (*this)(r.centre());
    // Absolute values add up each axis's reach whatever its sign. A 4 by 2 box under a quarter
    // turn gets half sizes 1 and 2, so its bounds are 2 by 4.
    const Vec2 half{(std::abs(xAxis.x * r.width()) + std::abs(yAxis.x * r.height())) / 2,
                    (std::abs(xAxis.y * r.width()) + std::abs(yAxis.y * r.height())) / 2};
    return {centre - half, centre + half};
  }
  constexpr bool operator==(const Transform&) const = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// Reads red from the highest of the three low bytes and ignores bits above them: 0xff8000 gives 1,
// about 0.502 and 0.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
  return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, alpha};
}
// `t` is not limited, so values outside 0 to 1 carry on past the two colours, alpha included.
constexpr Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace tessara
