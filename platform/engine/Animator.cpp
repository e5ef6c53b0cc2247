/*
 * Each frame Advance moves the state's time, sends the events passed, writes the curve values to
 * the targets, and tries transitions before and after. Event handlers may call back into the
 * animator, so each state entry and rewind raises a generation number; code that has run a handler
 * compares it and stops when it has changed. Positions moved by offset curves are remembered on
 * first use and put back by Rewind.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/AnimationEventReceiver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"

namespace platform {

Vec3 ClipCurve::Evaluate(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The time now lies strictly between the first and last key, so there is a key on both sides.
  // With keys 0 at time 0 and 10 at time 2, time 0.5 gives f = 0.25 and the value 2.5. Of two
  // inner keys at the same time, the later one in the list counts from that time on.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const ClipKey& k) { return t < k.time; });
  const ClipKey& b = *next;
  const ClipKey& a = *(next - 1);
  const float span = b.time - a.time;
  const float f = span > 0.0f ? (time - a.time) / span : 1.0f;
  return a.value + (b.value - a.value) * f;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// Triggers, booleans, time and remembered positions are not copied; the positions point at the
// other animator's targets.
Animator::Animator(const Animator& other) : Cloneable(other), speed(other.speed) { SetController(other.controller_); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rewind();
}

const AnimatorState* Animator::state() const {
  if (!controller_ || state_ < 0 || static_cast<std::size_t>(state_) >= controller_->states.size()) return nullptr;
  return &controller_->states[static_cast<std::size_t>(state_)];
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  const AnimatorState* s = state();
  return s ? s->name : none;
}

int Animator::FindState(const std::string& name) const {
  if (!controller_) return -1;
  for (std::size_t i = 0; i < controller_->states.size(); ++i)
    if (controller_->states[i].name == name) return static_cast<int>(i);
  return -1;
}

float Animator::normalizedTime() const {
  const AnimatorState* s = state();
  // Without a clip, or with one of no length, the state counts as finished, so an exit time of 1
  // or less is met at once.
  if (!s || !s->clip || s->clip->length <= 0.0f) return 1.0f;
  return time_ / s->clip->length;
}

void Animator::SetTrigger(const std::string& name) {
  // A name is held once, so setting a trigger twice before it is consumed causes one transition,
  // not two.
  if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
  triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

bool Animator::IsTriggerSet(const std::string& name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::SetBool(const std::string& name, bool value) {
  for (auto& [n, v] : bools_)
    if (n == name) {
      v = value;
      return;
    }
  bools_.emplace_back(name, value);
}

bool Animator::GetBool(const std::string& name) const {
  for (const auto& [n, v] : bools_)
    if (n == name) return v;
  return false;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  const int index = FindState(stateName);
  // An unknown state name leaves the current state running.
  if (index < 0) return;
  const auto* clip = controller_->states[static_cast<std::size_t>(index)].clip.get();
  Enter(index, clip ? std::max(normalizedTime, 0.0f) * clip->length : 0.0f);
}

void Animator::Enter(int index, float time) {
  state_ = index;
  time_ = time;
  // Lets an event placed exactly at the entry time fire on the next Advance; otherwise only later
  // events would count.
  fireAtStart_ = true;
  ++generation_;
  Apply(time_);
}

void Animator::Update() { Advance(Time::deltaTime()); }

void Animator::OnDisable() { Rewind(); }

// Only positions are put back; scale, rotation and alpha keep their last values until a curve
// writes them again. The remembered positions are then dropped, so the next offset curve starts
// from wherever the object stands by then.
void Animator::Rewind() {
  for (const Rest& rest : rests_) rest.target->transform().localPosition = rest.localPosition;
  rests_.clear();
  triggers_.clear();
  bools_.clear();
  if (controller_)
    for (const auto& b : controller_->bools) bools_.emplace_back(b.name, b.defaultValue);
  state_ = 0;
  time_ = 0.0f;
  fireAtStart_ = true;
  ++generation_;
}

// The first call for a target records its position, later calls return that record. Offsets
// therefore never add up: a rest of 5 with an offset of 2 gives 7 on every frame.
Vec3 Animator::RestPosition(GameObject& target) {
  for (const Rest& rest : rests_)
    if (rest.target == &target) return rest.localPosition;
  rests_.push_back({&target, target.transform().localPosition});
  return rests_.back().localPosition;
}

void Animator::Apply(float stateTime) {
  const AnimatorState* s = state();
  if (!s || !s->clip) return;
  const float length = s->clip->length;
  // A looping state's time keeps growing and is folded here: 2.5 in a clip of length 1 is read at
  // 0.5.
  const float time = s->clip->loop && length > 0.0f ? std::fmod(stateTime, length) : stateTime;
  for (const ClipCurve& curve : s->clip->curves) {
    GameObject* target = curve.targetPath.empty() ? &gameObject() : gameObject().FindChild(curve.targetPath);
    if (!target) continue;
    const Vec3 value = curve.Evaluate(time);
    Transform& t = target->transform();
    switch (curve.property) {
      case ClipProperty::localPositionOffset:
        t.localPosition = RestPosition(*target) + value;
        break;
      case ClipProperty::localScale:
        t.localScale = value;
        break;
      case ClipProperty::localEulerZ:
        t.localEulerZ = value.x;
        break;
      case ClipProperty::colorAlpha:
        if (auto* renderer = target->GetComponent<SpriteRenderer>()) renderer->color.a = value.x;
        if (curve.apply) curve.apply(*target, value);
        break;
      case ClipProperty::custom:
        if (curve.apply) curve.apply(*target, value);
        break;
    }
  }
}

// False means the state was entered anew or rewound by a handler; the remaining receivers are
// skipped and the caller must send no more events of the old clip.
bool Animator::Dispatch(const std::string& function) {
  const unsigned generation = generation_;
  // The list is copied: a handler may add components.
  std::vector<AnimationEventReceiver*> receivers;
  for (const auto& c : gameObject().components())
    if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.push_back(r);
  for (auto* r : receivers) {
    r->OnAnimationEvent(function);
    if (generation != generation_) return false;  // the handler changed the state or hid the object
  }
  return true;
}

void Animator::FireEvents(float from, float to, bool includeFrom) {
  const AnimatorState* s = state();
  if (!s || !s->clip) return;
  const AnimationClip& clip = *s->clip;
  if (!clip.loop || clip.length <= 0.0f) {
    // Events go out in list order, not sorted by time, when one step passes several.
    for (const ClipEvent& e : clip.events) {
      const bool after = includeFrom ? e.time >= from : e.time > from;
      if (after && e.time <= to && !Dispatch(e.function)) return;
    }
    return;
  }
  // A looping clip: each pass through the clip in turn; an event at the very end counts as the start of the
  // next pass, so it fires once per loop.
  const float length = clip.length;
  // With length 1, a step from 0.8 to 2.1 takes three passes: 0.8 to 1, 0 to 1, and 0 to 0.1. An
  // event at 0.5 fires once, in the second.
  float lo = std::fmod(from, length);
  float left = to - from;
  bool withLo = includeFrom;
  // The cap bounds the work when a step is huge compared with the clip; events beyond it are
  // dropped.
  for (int pass = 0; pass < 10000; ++pass) {
    const float hi = std::min(lo + left, length);
    for (const ClipEvent& e : clip.events) {
      if (e.time >= length || !(withLo ? e.time >= lo : e.time > lo)) continue;
      if (hi < length && e.time > hi) continue;
      if (!Dispatch(e.function)) return;
    }
    left -= hi - lo;
    if (hi < length || left < 0.0f) return;
    lo = 0.0f;
    withLo = true;
    if (left == 0.0f) {
      // Landed on the loop point: the start of the next pass is now.
      for (const ClipEvent& e : clip.events)
        if (e.time == 0.0f && !Dispatch(e.function)) return;
      // The next call begins on this loop point with includeFrom false, so events at 0 are not
      // sent twice.
      return;
    }
  }
}

bool Animator::TryTransition() {
  if (!controller_) return false;
  const std::string& current = currentStateName();
  // List order is priority: the first transition that holds is taken. One with no conditions and
  // no exit time holds at once.
  for (const AnimatorTransition& t : controller_->transitions) {
    const int target = FindState(t.to);
    if (target < 0) continue;
    // A transition from any state skips the state already running unless it allows re-entry, or it
    // would restart that state for as long as its conditions hold.
    if (t.from.empty() ? (target == state_ && !t.canTransitionToSelf) : t.from != current) continue;
    if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
    const bool holds = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
      switch (c.kind) {
        case AnimatorCondition::Kind::trigger: return IsTriggerSet(c.parameter);
        case AnimatorCondition::Kind::boolTrue: return GetBool(c.parameter);
        case AnimatorCondition::Kind::boolFalse: return !GetBool(c.parameter);
      }
      return false;
    });
    if (!holds) continue;
    // Triggers are consumed only once the transition is certain, so a failed attempt leaves them
    // set.
    for (const AnimatorCondition& c : t.conditions)
      if (c.kind == AnimatorCondition::Kind::trigger) ResetTrigger(c.parameter);
    Enter(target, 0.0f);
    return true;
  }
  return false;
}

void Animator::Advance(float seconds) {
  if (!state()) return;
  TryTransition();
  const AnimatorState* current = state();
  if (!current) return;
  const AnimatorState& s = *current;
  const float before = time_;
  float after = time_ + seconds * speed * s.speed;
  // A clip that does not loop stops at its end, so normalizedTime stays at 1 and end events are
  // not passed again.
  if (s.clip && !s.clip->loop) after = std::min(after, s.clip->length);
  const bool includeFrom = fireAtStart_;
  // Cleared before the events go out, because a handler that calls Play sets it again for the new
  // state.
  fireAtStart_ = false;
  time_ = after;
  const unsigned generation = generation_;
  FireEvents(before, after, includeFrom);
  // The time now belongs to whatever the handler started, so this step must not go on with it.
  if (generation != generation_) return;
  Apply(time_);
  // Lets an exit time reached in this step start the next state in the same frame, at time 0; time
  // left over is not carried across.
  TryTransition();
}

}  // namespace platform
