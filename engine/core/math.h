#pragma once
// Small value types of the runtime: vectors, colours and rotations. Angles are in degrees where a
// caller sets them (Euler angles, like an editor shows them) and in radians inside the maths.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  // Component-wise product (scales).
  friend constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(Color x, Color y) = default;
  static Color lerp(Color x, Color y, float t) {
    return {engine::lerp(x.r, y.r, t), engine::lerp(x.g, y.g, t), engine::lerp(x.b, y.b, t),
            engine::lerp(x.a, y.a, t)};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBB and an alpha of 0..1.
  static constexpr Color hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
};

// A rotation. Built from Euler angles applied z first, then x, then y (the order editors of
// 2D-in-3D scenes use), so a pure z angle is a plain turn in the screen plane.
struct Quat {
  float w = 1, x = 0, y = 0, z = 0;

  static Quat axis_angle(Vec3 axis, float radians) {
    const float s = std::sin(radians / 2);
    return {std::cos(radians / 2), axis.x * s, axis.y * s, axis.z * s};
  }
  static Quat from_euler(Vec3 degrees) {
    const Quat qx = axis_angle({1, 0, 0}, degrees.x * kDegToRad);
    const Quat qy = axis_angle({0, 1, 0}, degrees.y * kDegToRad);
    const Quat qz = axis_angle({0, 0, 1}, degrees.z * kDegToRad);
    return qy * qx * qz;
  }
  // Euler angles in degrees, each in [0, 360), inverse of from_euler.
  Vec3 to_euler() const {
    const float sinx = std::clamp(2 * (w * x - y * z), -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::abs(sinx) > 0.9999f) {  // gimbal lock: fold the z turn into y
      ex = std::copysign(kPi / 2, sinx);
      ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
      ez = 0;
    } else {
      ex = std::asin(sinx);
      ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
      ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    }
    auto wrap = [](float rad) {
      float d = std::fmod(rad * kRadToDeg, 360.0f);
      if (d < 0) d += 360.0f;
      if (d >= 359.9995f) d = 0;
      return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
  }
  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
  }
  Quat inverse() const { return {w, -x, -y, -z}; }
  Vec3 rotate(Vec3 v) const {
    const Quat p{0, v.x, v.y, v.z};
    const Quat r = (*this) * p * inverse();
    return {r.x, r.y, r.z};
  }
};

}  // namespace engine
