#pragma once
// DateSetting: one-coordinate setters. Each reads the whole value, replaces (Set) or adds to (Add)
// one component, and writes it back, so tweens and layouts can change x without touching y.
//
//   DateSetting::SetLocalPositionX(row.transform(), 0);
//   DateSetting::AddLocalPositionY(coin.transform(), 0.5f);
//   DateSetting::SetImageA(star, 0.5f);
//
// Positions are in world units, angles in degrees (world: the object's world rotation as Euler
// angles, see engine/core/math.h), scales are factors, alphas 0..1 (not clamped here).
// Velocities are those of the game's Rigidbody (rigidbody.h). SetColorA takes any graphic: a
// mesh's tint is what a material's colour was.
#include "engine/core/transform.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace wordwheel {

class Rigidbody;

class DateSetting {
 public:
  static void SetPositionX(engine::Transform& t, float x);
  static void SetPositionY(engine::Transform& t, float y);
  static void SetPositionZ(engine::Transform& t, float z);

  static void SetLocalPositionX(engine::Transform& t, float x);
  static void SetLocalPositionY(engine::Transform& t, float y);
  static void SetLocalPositionZ(engine::Transform& t, float z);
  static void AddLocalPositionY(engine::Transform& t, float dy);

  static void SetEulerAnglesX(engine::Transform& t, float degrees);
  static void SetEulerAnglesY(engine::Transform& t, float degrees);
  static void SetEulerAnglesZ(engine::Transform& t, float degrees);

  static void SetLocalEulerAnglesX(engine::Transform& t, float degrees);
  static void SetLocalEulerAnglesY(engine::Transform& t, float degrees);
  static void SetLocalEulerAnglesZ(engine::Transform& t, float degrees);

  static void SetLocalScaleX(engine::Transform& t, float x);
  static void SetLocalScaleY(engine::Transform& t, float y);
  static void SetLocalScaleZ(engine::Transform& t, float z);

  static void SetVelocityX(Rigidbody& body, float x);
  static void SetVelocityY(Rigidbody& body, float y);
  static void SetVelocityZ(Rigidbody& body, float z);
  static void AddVelocityX(Rigidbody& body, float dx);
  static void AddVelocityY(Rigidbody& body, float dy);
  static void AddVelocityZ(Rigidbody& body, float dz);

  static void SetTextA(engine::Text& text, float alpha);
  static void SetImageA(engine::Image& image, float alpha);
  static void SetColorA(engine::Graphic& graphic, float alpha);
};

}  // namespace wordwheel
