#pragma once
// Routines: work that spans frames, written as a C++20 coroutine that returns `Routine` and waits with
// `co_await`:
//
//   platform::Routine Fader::FadeOut() {
//     while (alpha > 0) { alpha -= 0.1f; co_await platform::WaitFrame{}; }
//     co_await platform::WaitSeconds{0.5f};
//   }
//   ... StartRoutine(FadeOut());
//
// A routine belongs to the Behaviour that started it: it runs at once up to its first wait, is then
// resumed by the engine, and is destroyed (its locals with it) when it ends, when the owner stops it, when
// the owner's object is deactivated and when the owner is destroyed. Waits:
//   WaitFrame            resume in the next frame, after Update;
//   WaitSeconds{s}       resume after Update once `s` seconds of scaled time have passed (at least a frame);
//   WaitSecondsRealtime  the same with unscaled time;
//   WaitUntil{pred}      resume after Update in the first later frame where pred() is true;
//   WaitEndOfFrame       resume at the end of the frame, after drawing;
//   WaitFixedStep        resume after the next fixed step;
//   co_await OtherRoutine()  run a nested routine to its end, then continue.
// Wait objects are plain values and can be kept and awaited many times (see YieldCache).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

enum class FramePhase : std::int8_t { Start, Fixed, Update, AfterUpdate, LateUpdate, EndOfFrame };

namespace detail {

enum class WaitKind : std::int8_t { None, Frame, Seconds, SecondsRealtime, Until, EndOfFrame, FixedStep };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0.0;
  std::function<bool()> predicate;
  std::int64_t frame = 0;
  std::int64_t fixedStep = 0;
  FramePhase phase = FramePhase::Start;
};

// Stamps a wait with the moment it began (frame, phase, fixed-step count).
void BeginWait(WaitState& wait, WaitKind kind);

}  // namespace detail

class Routine {
 public:
  struct promise_type {
    detail::WaitState wait;
    std::coroutine_handle<promise_type> child;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    ~promise_type() {
      if (child) child.destroy();
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Advances the routine if what it waits for has come in `phase`; returns true when it has ended.
  // The engine calls this; tests of a lone routine may too.
  bool Tick(FramePhase phase);
  // Runs the routine up to its first wait; returns true when it has already ended.
  bool Begin();

  // Awaiting a routine runs it as a nested routine of the awaiting one.
  struct NestedAwaiter {
    Handle child;
    bool await_ready();
    void await_suspend(Handle parent) noexcept {
      parent.promise().child = std::exchange(child, {});
    }
    void await_resume() const noexcept {}
    ~NestedAwaiter() {
      if (child) child.destroy();
    }
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{std::exchange(handle_, {})}; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  static bool TickHandle(Handle handle, FramePhase phase);

  Handle handle_;
};

namespace detail {
template <WaitKind Kind>
struct SimpleWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { BeginWait(h.promise().wait, Kind); }
  void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitFrame : detail::SimpleWait<detail::WaitKind::Frame> {};
struct WaitEndOfFrame : detail::SimpleWait<detail::WaitKind::EndOfFrame> {};
struct WaitFixedStep : detail::SimpleWait<detail::WaitKind::FixedStep> {};

struct WaitSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
