#pragma once
// An input device known to the input system: its kind, a name, a process-unique id and the controls of its
// kind's layout with their current values. Devices are made and removed only through `InputSystem`, which
// is also the only writer of control values; game code reads them (and usually reads actions instead).

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputControl.h"
#include "platform/input/InputValue.h"

namespace platform {

enum class DeviceKind { Keyboard, Mouse, Gamepad, Joystick, Touchscreen, Pen };

// The name a control path uses for a device kind, as in "<Keyboard>/escape".
std::string_view LayoutName(DeviceKind kind);

class InputDevice {
 public:
  InputDevice(DeviceKind kind, std::string name, int deviceId);
  virtual ~InputDevice() = default;
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  DeviceKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int deviceId() const { return deviceId_; }
  const std::vector<InputControl>& controls() const { return controls_; }

  // Index of the control with this path, or -1.
  int FindControl(std::string_view path) const;
  InputValue ReadValue(int control) const;
  InputValue ReadValue(std::string_view path) const;

 private:
  friend class InputSystem;
  // Stores a new value of a control that is not derived; returns whether it changed.
  bool Store(int control, InputValue value);

  DeviceKind kind_;
  std::string name_;
  int deviceId_;
  std::vector<InputControl> controls_;
  std::vector<InputValue> values_;
};

// A touchscreen with up to `kMaxTouches` touches ("touch0" to "touch9", each with "press" and "position")
// and the primary touch ("primaryTouch/press", "primaryTouch/position"): the touch that went down while no
// other was down, until it lifts. Positions are screen pixels.
class Touchscreen : public InputDevice {
 public:
  static constexpr int kMaxTouches = 10;

  Touchscreen(std::string name, int deviceId);

  // The touchscreen that was used last, or the one added last when none has been used; none when there
  // is no touchscreen.
  static Touchscreen* current();

  Vec2 primaryTouchPosition() const;
  bool primaryTouchPressed() const;

 private:
  friend class InputSystem;
  int primarySlot_ = -1;
};

}  // namespace platform
