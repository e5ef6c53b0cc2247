#pragma once
// Runs an AnimatorController on its object: named triggers and booleans, the current state and its time,
// the curves of the state's clip applied every frame and the clip's events sent to the object's
// AnimationEventReceivers. The engine advances it by the scaled frame time in Update; tests may call
// Advance directly.
//
// Hiding the object (or disabling the animator) rewinds it: the default state at time 0, every trigger
// cleared, every boolean back to its default, and objects moved by position-offset curves put back where
// they were when the animator was shown. Showing it again starts from there, so a pooled copy that is
// hidden and shown again plays like a new one.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AnimatorController.h"
#include "platform/engine/Behaviour.h"

namespace platform {

class Animator : public Cloneable<Animator, Behaviour> {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  // A copy shares the controller and starts rewound.
  Animator(const Animator& other);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Jumps to a state at a normalised time (0 the start, 1 the end of its clip); the clip is applied at
  // once and events from that time on fire as time runs.
  void Play(const std::string& state, float normalizedTime = 0.0f);
  const std::string& currentStateName() const;
  bool IsInState(const std::string& state) const { return currentStateName() == state; }
  float stateTime() const { return time_; }
  // Time over the clip's length; for a looping clip it grows past 1 with each loop.
  float normalizedTime() const;

  // Takes a transition that already holds, runs the state's time by `seconds` (times the state's and the
  // animator's speed), fires the events passed, applies the curves, then takes a transition that now holds.
  void Advance(float seconds);
  float speed = 1.0f;

  void Update() override;
  void OnDisable() override;

 private:
  struct Rest {
    GameObject* target;
    Vec3 localPosition;
  };

  const AnimatorState* state() const;
  int FindState(const std::string& name) const;
  void Enter(int index, float time);
  void Apply(float time);
  void FireEvents(float from, float to, bool includeFrom);
  bool Dispatch(const std::string& function);
  bool TryTransition();
  void Rewind();
  Vec3 RestPosition(GameObject& target);

  std::shared_ptr<const AnimatorController> controller_;
  int state_ = 0;
  float time_ = 0.0f;
  bool fireAtStart_ = true;
  unsigned generation_ = 0;
  std::vector<std::string> triggers_;
  std::vector<std::pair<std::string, bool>> bools_;
  std::vector<Rest> rests_;
};

}  // namespace platform
