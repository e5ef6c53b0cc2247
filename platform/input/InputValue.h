#pragma once
// The value an input control or action holds: one axis (buttons, triggers, single stick axes) or two
// (sticks, pointer positions, composites). One-axis values keep their number in `vector.x`.

#include "platform/engine/Math.h"

namespace platform {

struct InputValue {
  Vec2 vector;
  bool twoAxes = false;

  static constexpr InputValue Axis(float v) { return {{v, 0.0f}, false}; }
  static constexpr InputValue TwoAxes(Vec2 v) { return {v, true}; }

  // A two-axis value read as a number gives its length, so "how far" is the same question for both kinds.
  float AsFloat() const { return twoAxes ? Length(vector) : vector.x; }
  Vec2 AsVector2() const { return vector; }
  // How far the control is moved from rest; compared against press points and between bindings.
  float Actuation() const { return twoAxes ? Length(vector) : (vector.x < 0.0f ? -vector.x : vector.x); }

  friend bool operator==(const InputValue&, const InputValue&) = default;
};

}  // namespace platform
