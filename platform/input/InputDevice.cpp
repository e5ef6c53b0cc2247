/*
 * Builds the list of controls for a device kind and keeps one current value beside each control.
 * The constructor takes the layout of its kind, and from then on a control is known by its index,
 * which is the same in controls_ and values_. Store writes the controls that hold a value of their
 * own, while ReadValue computes a single axis or direction from the vector of its parent.
 * Touchscreen reads its primary touch through the same path lookup.
 */
#include "platform/input/InputDevice.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Collects controls in the order of the calls, and that order fixes their indices, so a parent has
// to be added before its children.
struct Layout {
  std::vector<InputControl> controls;

  void Button(std::string path, std::vector<std::string> usages = {}) {
    InputControl c;
    c.path = std::move(path);
    c.usages = std::move(usages);
    controls.push_back(std::move(c));
  }
  void Axis(std::string path) {
    InputControl c;
    c.path = std::move(path);
    c.kind = ControlKind::Axis;
    controls.push_back(std::move(c));
  }
  // A two-axis control; `directions` adds up/down/left/right children beside x and y.
  void TwoAxes(const std::string& path, bool directions, bool resets = false) {
    // Taken before the push, so it is the index the whole control is about to get. In the mouse
    // layout "position" gets 0, and its x and y get 1 and 2 with parent 0.
    const int parent = static_cast<int>(controls.size());
    InputControl whole;
    whole.path = path;
    whole.kind = ControlKind::TwoAxes;
    // Only the whole control carries the reset flag; the children follow because they are computed
    // from it.
    whole.resetsEachUpdate = resets;
    controls.push_back(std::move(whole));
    const auto child = [&](const char* name, ControlKind kind, ControlComponent component) {
      InputControl c;
      c.path = path + "/" + name;
      c.kind = kind;
      c.parent = parent;
      c.component = component;
      controls.push_back(std::move(c));
    };
    child("x", ControlKind::Axis, ControlComponent::X);
    child("y", ControlKind::Axis, ControlComponent::Y);
    if (directions) {
      child("up", ControlKind::Button, ControlComponent::Up);
      child("down", ControlKind::Button, ControlComponent::Down);
      child("left", ControlKind::Button, ControlComponent::Left);
      child("right", ControlKind::Button, ControlComponent::Right);
    }
  }
};

Layout KeyboardLayout() {
  Layout l;
  // Counts on the letters having consecutive codes, as they do in ASCII.
  for (char c = 'a'; c <= 'z'; ++c) l.Button(std::string(1, c));
  for (char c = '0'; c <= '9'; ++c) l.Button(std::string(1, c));
  for (char c = '0'; c <= '9'; ++c) l.Button(std::string("numpad") + c);
  // Escape and the system back key are what "step back" means on a keyboard and on a phone.
  l.Button("escape", {"Back", "Cancel"});
  l.Button("systemBack", {"Back"});
  for (const char* key : {"enter", "numpadEnter", "space", "tab", "backspace", "upArrow", "downArrow", "leftArrow",
                          "rightArrow", "pageUp", "pageDown", "home", "end", "insert", "delete", "printScreen",
                          "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt", "numpadPlus",
                          "numpadMinus", "numpadMultiply", "numpadDivide", "numpadPeriod"}) {
    l.Button(key);
  }
  return l;
}

Layout MouseLayout() {
  Layout l;
  l.TwoAxes("position", false);
  l.TwoAxes("delta", false, true);
  l.TwoAxes("scroll", false, true);
  for (const char* b : {"leftButton", "rightButton", "middleButton", "forwardButton", "backButton"}) l.Button(b);
  return l;
}

Layout GamepadLayout() {
  Layout l;
  for (const char* b : {"buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "leftShoulder", "rightShoulder",
                        "start", "select", "leftStickPress", "rightStickPress"}) {
    l.Button(b);
  }
  l.Axis("leftTrigger");
  l.Axis("rightTrigger");
  l.TwoAxes("dpad", true);
  l.TwoAxes("leftStick", true);
  l.TwoAxes("rightStick", true);
  return l;
}

Layout JoystickLayout() {
  Layout l;
  l.TwoAxes("stick", true);
  l.Button("trigger");
  return l;
}

Layout TouchscreenLayout() {
  Layout l;
  // The primary touch and each numbered touch take four entries: press, position, and the
  // position's x and y. So "touch0/press" has index 4 and "touch1/press" index 8.
  l.Button("primaryTouch/press");
  l.TwoAxes("primaryTouch/position", false);
  for (int i = 0; i < Touchscreen::kMaxTouches; ++i) {
    const std::string touch = "touch" + std::to_string(i);
    l.Button(touch + "/press");
    l.TwoAxes(touch + "/position", false);
  }
  return l;
}

Layout PenLayout() {
  Layout l;
  l.Button("tip");
  l.TwoAxes("position", false);
  l.Axis("pressure");
  return l;
}

Layout LayoutFor(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Keyboard: return KeyboardLayout();
    case DeviceKind::Mouse: return MouseLayout();
    case DeviceKind::Gamepad: return GamepadLayout();
    case DeviceKind::Joystick: return JoystickLayout();
    case DeviceKind::Touchscreen: return TouchscreenLayout();
    case DeviceKind::Pen: return PenLayout();
  }
  // Reached only by a value outside the enumeration; such a device has no controls.
  return {};
}

// The shape follows the kind of the control, so storing a zero in an untouched control counts as
// no change.
InputValue RestValue(const InputControl& control) {
  return control.kind == ControlKind::TwoAxes ? InputValue::TwoAxes({}) : InputValue::Axis(0.0f);
}

}  // namespace

std::string_view LayoutName(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Keyboard: return "Keyboard";
    case DeviceKind::Mouse: return "Mouse";
    case DeviceKind::Gamepad: return "Gamepad";
    case DeviceKind::Joystick: return "Joystick";
    case DeviceKind::Touchscreen: return "Touchscreen";
    case DeviceKind::Pen: return "Pen";
  }
  return "";
}

InputDevice::InputDevice(DeviceKind kind, std::string name, int deviceId)
    : kind_(kind), name_(std::move(name)), deviceId_(deviceId), controls_(LayoutFor(kind).controls) {
  values_.reserve(controls_.size());
  // Derived controls get an entry too, which keeps the two lists parallel; ReadValue goes to the
  // parent's entry instead of theirs.
  for (const InputControl& c : controls_) values_.push_back(RestValue(c));
}

int InputDevice::FindControl(std::string_view path) const {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i].path == path) return static_cast<int>(i);
  }
  return -1;
}

InputValue InputDevice::ReadValue(int control) const {
  // Any index out of range reads as a default value, so the -1 that FindControl gives for an
  // unknown path can be passed straight in.
  if (control < 0 || static_cast<std::size_t>(control) >= controls_.size()) return {};
  const InputControl& c = controls_[static_cast<std::size_t>(control)];
  if (c.parent < 0) return values_[static_cast<std::size_t>(control)];
  // With the parent at (-0.6, 0.8), x reads -0.6, left 0.6, right 0, up 0.8 and down 0. The clamp
  // at zero means that opposite directions are never both above zero.
  const Vec2 v = values_[static_cast<std::size_t>(c.parent)].vector;
  switch (c.component) {
    case ControlComponent::X: return InputValue::Axis(v.x);
    case ControlComponent::Y: return InputValue::Axis(v.y);
    case ControlComponent::Up: return InputValue::Axis(std::max(v.y, 0.0f));
    case ControlComponent::Down: return InputValue::Axis(std::max(-v.y, 0.0f));
    case ControlComponent::Left: return InputValue::Axis(std::max(-v.x, 0.0f));
    case ControlComponent::Right: return InputValue::Axis(std::max(v.x, 0.0f));
    case ControlComponent::None: break;
  }
  return {};
}

InputValue InputDevice::ReadValue(std::string_view path) const { return ReadValue(FindControl(path)); }

// The index must be valid, as it is used without a range check. The kind of the control decides
// the shape, whatever form the caller passed: a vector (1, 5) stored in a button becomes (1, 0).
// The false returned for an equal value is what lets InputSystem::SetControl leave the assets
// alone.
bool InputDevice::Store(int control, InputValue value) {
  const auto index = static_cast<std::size_t>(control);
  value.twoAxes = controls_[index].kind == ControlKind::TwoAxes;
  if (!value.twoAxes) value.vector.y = 0.0f;
  if (values_[index] == value) return false;
  values_[index] = value;
  return true;
}

Touchscreen::Touchscreen(std::string name, int deviceId)
    : InputDevice(DeviceKind::Touchscreen, std::move(name), deviceId) {}

Vec2 Touchscreen::primaryTouchPosition() const { return ReadValue("primaryTouch/position").vector; }

// ApplyTouch stores 1 for a press and 0 for a lift, so 0.5 tells the two apart.
bool Touchscreen::primaryTouchPressed() const { return ReadValue("primaryTouch/press").vector.x > 0.5f; }

}  // namespace platform
