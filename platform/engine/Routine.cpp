/*
 * Drives coroutines from the frame loop. Awaiting a wait object stamps a WaitState in the
 * coroutine's promise; each Tick then tests that state against the current phase and resumes the
 * coroutine once it is met. Nested routines hang off the parent's promise as a chain, and the
 * innermost one is ticked first.
 */
#include "platform/engine/Routine.h"

#include <cstdio>
#include <exception>

#include "platform/engine/FrameClock.h"
#include "platform/engine/Time.h"

namespace platform {
namespace detail {
namespace {

bool Ready(const WaitState& wait, FramePhase phase) {
  const std::int64_t frame = Time::frameCount();
  switch (wait.kind) {
    case WaitKind::None:
      return true;
    case WaitKind::Frame:
      // Requiring a later frame keeps a loop that awaits on every pass to one pass per frame.
      return phase == FramePhase::AfterUpdate && frame > wait.frame;
    case WaitKind::Seconds:
      return phase == FramePhase::AfterUpdate && frame > wait.frame && Time::timeAsDouble() >= wait.until;
    case WaitKind::SecondsRealtime:
      return phase == FramePhase::AfterUpdate && frame > wait.frame &&
             Time::unscaledTimeAsDouble() >= wait.until;
    case WaitKind::Until:
      // An empty predicate counts as true, so it waits just one frame.
      return phase == FramePhase::AfterUpdate && frame > wait.frame && (!wait.predicate || wait.predicate());
    case WaitKind::EndOfFrame:
      // A wait begun during Update of frame 7 ends at the end of frame 7; one begun in that
      // EndOfFrame phase holds until the end of frame 8.
      return phase == FramePhase::EndOfFrame && (frame > wait.frame || wait.phase != FramePhase::EndOfFrame);
    case WaitKind::FixedStep:
      return phase == FramePhase::Fixed && FrameClock::fixedStepCount > wait.fixedStep;
  }
  return true;
}

}  // namespace

void BeginWait(WaitState& wait, WaitKind kind) {
  wait.kind = kind;
  wait.frame = Time::frameCount();
  wait.phase = FrameClock::phase;
  wait.fixedStep = FrameClock::fixedStepCount;
}

}  // namespace detail

void Routine::promise_type::unhandled_exception() noexcept {
  std::fputs("tonepath: a routine raised an exception\n", stderr);
  std::terminate();
}

bool Routine::TickHandle(Handle handle, FramePhase phase) {
  auto& promise = handle.promise();
  // While a child exists the parent's own wait is not tested. When the child ends, it is destroyed
  // and the parent resumes within the same tick.
  if (promise.child) {
    if (!TickHandle(promise.child, phase)) return false;
    promise.child.destroy();
    promise.child = {};
  } else if (!detail::Ready(promise.wait, phase)) {
    return false;
  }
  // Cleared before resuming, because the resumed body may record its next wait here.
  promise.wait.kind = detail::WaitKind::None;
  promise.wait.predicate = nullptr;
  handle.resume();
  return handle.done();
}

bool Routine::Tick(FramePhase phase) {
  if (done()) return true;
  return TickHandle(Handle(handle_), phase);
}

bool Routine::Begin() {
  if (done()) return true;
  // Only the local copy is touched after resuming: the routine may move this Routine object.
  const Handle handle = handle_;
  handle.resume();
  return handle.done();
}

bool Routine::NestedAwaiter::await_ready() {
  if (!child) return true;
  // The child starts at once, so one that never waits costs no frame and the parent does not
  // suspend. Otherwise it stays in the awaiter until await_suspend hands it to the parent's
  // promise.
  child.resume();
  if (!child.done()) return false;
  child.destroy();
  child = {};
  return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  detail::BeginWait(h.promise().wait, detail::WaitKind::Seconds);
  // Begun at time 2.0 with 0.5 seconds, this gives 2.5; zero or less still waits for the next
  // frame.
  h.promise().wait.until = Time::timeAsDouble() + static_cast<double>(seconds);
}

void WaitSecondsRealtime::await_suspend(Routine::Handle h) const {
  detail::BeginWait(h.promise().wait, detail::WaitKind::SecondsRealtime);
  h.promise().wait.until = Time::unscaledTimeAsDouble() + static_cast<double>(seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  detail::BeginWait(h.promise().wait, detail::WaitKind::Until);
  // Copied, so the same wait object can be awaited again.
  h.promise().wait.predicate = predicate;
}

}  // namespace platform
