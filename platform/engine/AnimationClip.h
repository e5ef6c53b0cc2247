#pragma once
// An animation clip: a length, keyframed curves and events. A curve drives one property of the animated
// object or of a descendant named by `targetPath` ("a/b", empty for the object itself); values between
// keys are linear, before the first key the first value holds and after the last key the last one.
// `localPositionOffset` is added to the position the object had when its animator was shown, the others
// are absolute. `colorAlpha` (in x) goes to the target's SpriteRenderer; `custom` calls `apply` with the
// value, for properties of other components (a canvas group's alpha, a text colour...).
// An event calls the handler named `function` on the animator's own object when the clip's time passes
// `time` (see AnimationEventReceiver).

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

class GameObject;

enum class ClipProperty { localPositionOffset, localScale, localEulerZ, colorAlpha, custom };

struct ClipKey {
  float time = 0.0f;
  Vec3 value{};
};

struct ClipCurve {
  std::string targetPath;
  ClipProperty property = ClipProperty::localScale;
  std::vector<ClipKey> keys;  // by ascending time
  std::function<void(GameObject& target, Vec3 value)> apply;

  Vec3 Evaluate(float time) const;
};

struct ClipEvent {
  float time = 0.0f;
  std::string function;
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;
};

}  // namespace platform
