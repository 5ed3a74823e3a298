/*
 * Changes one coordinate of a transform or body while the other two keep the values just read. The
 * public vector setters only choose an axis and pass it to a small helper for the property, which
 * reads the full vector, swaps one component through With() and writes it back. Nothing is
 * remembered between calls. The alpha setters at the end skip this path and hand their value
 * straight to the widget.
 */
#include "src/services/ui/date_setting.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/ui/rigidbody.h"

namespace wordwheel {

namespace {

// The three-component values are all Vec3: pick the component by pointer-to-member.
using Axis = float engine::Vec3::*;
constexpr Axis kX = &engine::Vec3::x;
constexpr Axis kY = &engine::Vec3::y;
constexpr Axis kZ = &engine::Vec3::z;

// The vector is taken by value, so the caller's own is untouched: With({1, 2, 3}, kY, 5) returns
// {1, 5, 3}.
engine::Vec3 With(engine::Vec3 v, Axis axis, float value) {
  v.*axis = value;
  return v;
}

// Read and write must use the same space; pairing position() with set_local_position() would shift
// a child whose parent is away from the origin.
void SetPosition(engine::Transform& t, Axis a, float v) { t.set_position(With(t.position(), a, v)); }
void SetLocalPosition(engine::Transform& t, Axis a, float v) {
  t.set_local_position(With(t.local_position(), a, v));
}
// Degrees are passed on as given, without wrapping: 370 is handed over as 370.
void SetEuler(engine::Transform& t, Axis a, float v) { t.set_euler_angles(With(t.euler_angles(), a, v)); }
void SetLocalEuler(engine::Transform& t, Axis a, float v) {
  t.set_local_euler_angles(With(t.local_euler_angles(), a, v));
}
void SetScale(engine::Transform& t, Axis a, float v) { t.set_local_scale(With(t.local_scale(), a, v)); }
void SetVelocity(Rigidbody& b, Axis a, float v) { b.velocity = With(b.velocity, a, v); }
// With velocity.x at 2, adding 0.5 gives 2.5, which the body uses from its next physics step.
void AddVelocity(Rigidbody& b, Axis a, float dv) { b.velocity = With(b.velocity, a, b.velocity.*a + dv); }

}  // namespace

void DateSetting::SetPositionX(engine::Transform& t, float x) { SetPosition(t, kX, x); }
void DateSetting::SetPositionY(engine::Transform& t, float y) { SetPosition(t, kY, y); }
void DateSetting::SetPositionZ(engine::Transform& t, float z) { SetPosition(t, kZ, z); }

void DateSetting::SetLocalPositionX(engine::Transform& t, float x) { SetLocalPosition(t, kX, x); }
void DateSetting::SetLocalPositionY(engine::Transform& t, float y) { SetLocalPosition(t, kY, y); }
void DateSetting::SetLocalPositionZ(engine::Transform& t, float z) { SetLocalPosition(t, kZ, z); }
// The offset counts from the height at the time of the call: from y = 1, two calls with 0.5 end at
// 2.
void DateSetting::AddLocalPositionY(engine::Transform& t, float dy) {
  SetLocalPosition(t, kY, t.local_position().y + dy);
}

void DateSetting::SetEulerAnglesX(engine::Transform& t, float d) { SetEuler(t, kX, d); }
void DateSetting::SetEulerAnglesY(engine::Transform& t, float d) { SetEuler(t, kY, d); }
void DateSetting::SetEulerAnglesZ(engine::Transform& t, float d) { SetEuler(t, kZ, d); }

void DateSetting::SetLocalEulerAnglesX(engine::Transform& t, float d) { SetLocalEuler(t, kX, d); }
void DateSetting::SetLocalEulerAnglesY(engine::Transform& t, float d) { SetLocalEuler(t, kY, d); }
void DateSetting::SetLocalEulerAnglesZ(engine::Transform& t, float d) { SetLocalEuler(t, kZ, d); }

void DateSetting::SetLocalScaleX(engine::Transform& t, float x) { SetScale(t, kX, x); }
void DateSetting::SetLocalScaleY(engine::Transform& t, float y) { SetScale(t, kY, y); }
void DateSetting::SetLocalScaleZ(engine::Transform& t, float z) { SetScale(t, kZ, z); }

void DateSetting::SetVelocityX(Rigidbody& b, float x) { SetVelocity(b, kX, x); }
void DateSetting::SetVelocityY(Rigidbody& b, float y) { SetVelocity(b, kY, y); }
void DateSetting::SetVelocityZ(Rigidbody& b, float z) { SetVelocity(b, kZ, z); }
void DateSetting::AddVelocityX(Rigidbody& b, float dx) { AddVelocity(b, kX, dx); }
void DateSetting::AddVelocityY(Rigidbody& b, float dy) { AddVelocity(b, kY, dy); }
void DateSetting::AddVelocityZ(Rigidbody& b, float dz) { AddVelocity(b, kZ, dz); }

void DateSetting::SetTextA(engine::Text& text, float alpha) { text.set_alpha(alpha); }
void DateSetting::SetImageA(engine::Image& image, float alpha) { image.set_alpha(alpha); }
void DateSetting::SetColorA(engine::Graphic& graphic, float alpha) { graphic.set_alpha(alpha); }

}  // namespace wordwheel
