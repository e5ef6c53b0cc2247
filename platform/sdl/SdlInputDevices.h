#pragma once
// The desktop's input devices for the input system: the keyboard, the mouse (which also drives a
// touchscreen, see MouseAsTouch), SDL game controllers as gamepads, other joysticks, and touch devices.
// Made from the window's backend, it hears every SDL event of the window and maps window pixels to the
// game area's screen pixels (lower-left origin, letterboxed) as the backend does:
//   platform::SdlInputDevices devices(backend);   // after backend.Open, for as long as the loop runs
// Tests make one from a mapping of their own and pass it made-up events through `HandleEvent`. Devices
// plugged in later appear and disappear with their SDL events; the changes are applied by the input frame
// service inside the next frame.
// Escape and the system back key (SDL's AC Back, a phone's back button) carry the Back usage. SDL2 reports
// no pen, so no pen device is made.

#include <functional>
#include <memory>

#include "platform/engine/Math.h"
#include "platform/input/InputDevice.h"
#include "platform/input/MouseAsTouch.h"

union SDL_Event;

namespace platform {

class SdlBackend;

class SdlInputDevices {
 public:
  using WindowToScreen = std::function<Vec2(Vec2 windowPixel)>;

  // Opens SDL's game-controller subsystem for as long as this lives.
  explicit SdlInputDevices(WindowToScreen windowToScreen);
  // Also listens to the backend's events until destroyed.
  explicit SdlInputDevices(SdlBackend& backend);
  ~SdlInputDevices();
  SdlInputDevices(const SdlInputDevices&) = delete;
  SdlInputDevices& operator=(const SdlInputDevices&) = delete;

  // Returns whether the event was an input event it took.
  bool HandleEvent(const SDL_Event& event);

  InputDevice& keyboard() const;
  MouseAsTouch& mouse() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
