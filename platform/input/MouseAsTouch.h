#pragma once
// Feeds a mouse and a touchscreen of its own from pointer events, so that a game that moves its board only
// by touch plays with a mouse: the touchscreen's primary touch is down while the left button is held and
// follows the pointer then. Backends call these from their event loop; `InputSystem::Update` applies them.
// Positions are screen pixels.

#include "platform/input/InputDevice.h"

namespace platform {

enum class MouseButton { Left, Right, Middle, Back, Forward };

class MouseAsTouch {
 public:
  MouseAsTouch();
  ~MouseAsTouch();
  MouseAsTouch(const MouseAsTouch&) = delete;
  MouseAsTouch& operator=(const MouseAsTouch&) = delete;

  void Moved(Vec2 position, Vec2 delta);
  void Button(MouseButton button, bool pressed, Vec2 position);
  void Wheel(Vec2 scroll);

  InputDevice& mouse() const { return *mouse_; }
  Touchscreen& touchscreen() const { return *touchscreen_; }

 private:
  InputDevice* mouse_;
  Touchscreen* touchscreen_;
  int mouseId_;
  int touchscreenId_;
  bool leftHeld_ = false;
};

}  // namespace platform
