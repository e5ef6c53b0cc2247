/*
 * Turns pointer events into queued input for two devices that it adds itself, a mouse and a
 * touchscreen. The mouse gets a value from every call, while the left button also drives touch 0.
 * Whether that button is held is remembered between calls, so moves reach the touchscreen only
 * during a press.
 */
#include "platform/input/MouseAsTouch.h"

#include "platform/input/InputSystem.h"

namespace platform {
namespace {

const char* ControlName(MouseButton button) {
  switch (button) {
    case MouseButton::Left: return "leftButton";
    case MouseButton::Right: return "rightButton";
    case MouseButton::Middle: return "middleButton";
    case MouseButton::Back: return "backButton";
    case MouseButton::Forward: return "forwardButton";
  }
  return "";
}

}  // namespace

MouseAsTouch::MouseAsTouch()
    : mouse_(&InputSystem::AddDevice(DeviceKind::Mouse, "Mouse")),
      touchscreen_(&InputSystem::AddTouchscreen("Mouse as touchscreen")),
      mouseId_(mouse_->deviceId()),
      touchscreenId_(touchscreen_->deviceId()) {}

// Devices are found again by saved id, because the stored pointers may no longer point at anything
// by then.
MouseAsTouch::~MouseAsTouch() {
  // The devices are already gone when the input system was reset first.
  for (const int id : {touchscreenId_, mouseId_}) {
    if (InputDevice* device = InputSystem::FindDevice(id)) InputSystem::RemoveDevice(*device);
  }
}

void MouseAsTouch::Moved(Vec2 position, Vec2 delta) {
  InputSystem::QueueValue(*mouse_, "position", position);
  if (leftHeld_) InputSystem::QueueTouch(*touchscreen_, 0, true, position);
  InputSystem::QueueValue(*mouse_, "delta", delta);
}

void MouseAsTouch::Button(MouseButton button, bool pressed, Vec2 position) {
  InputSystem::QueueValue(*mouse_, "position", position);
  // A repeated press or release leaves the touch alone, so each hold gives one down and one up.
  if (button == MouseButton::Left && pressed != leftHeld_) {
    leftHeld_ = pressed;
    InputSystem::QueueTouch(*touchscreen_, 0, pressed, position);
  }
  InputSystem::QueueValue(*mouse_, ControlName(button), pressed ? 1.0f : 0.0f);
}

void MouseAsTouch::Wheel(Vec2 scroll) { InputSystem::QueueValue(*mouse_, "scroll", scroll); }

}  // namespace platform
