#pragma once
// The state machine an Animator runs: named states, each with a clip (or none), and transitions between
// them. A transition with `from` empty leaves any state. It is taken when all its conditions hold and, if
// it has an exit time, once the state's normalised time has reached `exitTime`; taking it consumes the
// triggers it tests. A trigger that no transition of the current state tests stays set until one does
// (or until it is reset). Transitions are instant (no blending). Build one controller per kind of object
// and share it between the animators of all copies.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AnimationClip.h"

namespace platform {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
};

struct AnimatorCondition {
  enum class Kind { trigger, boolTrue, boolFalse };
  Kind kind = Kind::trigger;
  std::string parameter;
};

struct AnimatorTransition {
  std::string from;  // empty: any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  bool canTransitionToSelf = false;  // for transitions from any state
};

struct AnimatorBool {
  std::string name;
  bool defaultValue = false;
};

struct AnimatorController {
  std::vector<AnimatorState> states;  // the first is the default state
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimatorBool> bools;
};

}  // namespace platform
