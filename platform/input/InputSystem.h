#pragma once
// The process-wide input system: the devices, their control values, and the assets that listen to them.
// Backends (the SDL window, the headless runner, tests) add devices and queue control changes; `Update`,
// called once per frame by the engine loop before the game's own update, applies them in order and lets
// the enabled actions react, so every callback runs on the main thread inside the frame. Typical backend use:
//   InputDevice& keyboard = InputSystem::AddDevice(DeviceKind::Keyboard, "Keyboard");
//   InputSystem::QueueValue(keyboard, "escape", 1.0f);
//   InputSystem::Update();

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputDevice.h"

namespace platform {

class InputActionAsset;

enum class InputDeviceChange { Added, Removed };

class InputSystem {
 public:
  using DeviceChangeListener = std::function<void(InputDevice&, InputDeviceChange)>;

  // A touchscreen kind gives a `Touchscreen`.
  static InputDevice& AddDevice(DeviceKind kind, std::string name);
  static Touchscreen& AddTouchscreen(std::string name);
  // Brings the device's controls back to rest (so no action stays held), then removes it.
  static void RemoveDevice(InputDevice& device);
  // The same at the next `Update`, after the changes queued before it: a backend's unplug event, so the
  // actions it releases call back inside the frame like any other change.
  static void QueueRemoveDevice(const InputDevice& device);
  static const std::vector<std::unique_ptr<InputDevice>>& devices();
  static InputDevice* FindDevice(int deviceId);

  // Queue a new value of a control by its path in the device; an unknown path or a derived control
  // ("leftStick/up") is ignored. Two-axis controls take the vector form.
  static void QueueValue(const InputDevice& device, std::string_view control, float value);
  static void QueueValue(const InputDevice& device, std::string_view control, Vec2 value);
  // Queue a touch of slot 0..9 (pressed or lifted, at a screen position in pixels); also makes the
  // touchscreen the current one.
  static void QueueTouch(const Touchscreen& touchscreen, int slot, bool pressed, Vec2 position);

  // Resets relative controls (mouse delta, scroll), then applies the queued changes in order.
  static void Update();

  static int AddDeviceChangeListener(DeviceChangeListener listener);

  // Forgets every device, queued change and listener; assets stay registered.
  static void Reset();

 private:
  friend class InputActionAsset;
  static void Register(InputActionAsset& asset);
  static void Unregister(InputActionAsset& asset);
  // Stores a control's value and, when it changed, lets the assets react.
  static void SetControl(InputDevice& device, int control, InputValue value);
  static void ApplyTouch(Touchscreen& touchscreen, int slot, bool pressed, Vec2 position);
};

}  // namespace platform
