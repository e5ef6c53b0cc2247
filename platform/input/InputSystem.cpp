/*
 * Holds the devices and the queue of pending changes in one process-wide state, and passes each
 * real change on to the registered assets. The Queue methods only record a change; Update later
 * takes the whole queue, finds each device again by id and routes the change to RemoveDevice,
 * ApplyTouch or SetControl. Value changes all end in SetControl, which stores the value and calls
 * the assets. Callbacks may add or remove things while this runs, so the loops that call out work
 * on copies or on ids.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "platform/input/InputActionAsset.h"

namespace platform {
namespace {

// One entry serves three kinds of change, which Update tells apart in this order: remove set, then
// a slot of 0 or more for a touch, then a plain value addressed by control path.
struct QueuedChange {
  int deviceId;
  std::string control;  // empty for a touch
  InputValue value;
  int slot = -1;
  bool pressed = false;
  bool remove = false;
};

struct State {
  std::vector<std::unique_ptr<InputDevice>> devices;
  std::vector<InputActionAsset*> assets;
  std::vector<QueuedChange> queue;
  std::vector<std::pair<int, InputSystem::DeviceChangeListener>> listeners;
  // Ids start at 1 and only rise, so the -1 in currentTouchscreen matches no device.
  int nextDeviceId = 1;
  int nextListener = 1;
  int currentTouchscreen = -1;
  bool updating = false;
};

// Built on first use, so an asset can register during static initialization, whatever the order of
// the source files.
State& S() {
  static State state;
  return state;
}

void Notify(InputDevice& device, InputDeviceChange change) {
  // Walks a copy, so a listener may add another one during the call; the new one hears only later
  // changes.
  const auto listeners = S().listeners;
  for (const auto& [handle, listener] : listeners) listener(device, change);
}

}  // namespace

void InputSystem::SetControl(InputDevice& device, int control, InputValue value) {
  if (!device.Store(control, value)) return;
  // The assets hear the control and its derived children.
  std::vector<int> changed{control};
  const auto& controls = device.controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].parent == control) changed.push_back(static_cast<int>(i));
  }
  // An asset destroyed by a callback unregisters itself; walk a copy and skip those gone.
  const auto assets = S().assets;
  for (InputActionAsset* asset : assets) {
    if (std::find(S().assets.begin(), S().assets.end(), asset) != S().assets.end()) {
      asset->OnControlsChanged(device, changed);
    }
  }
}

InputDevice& InputSystem::AddDevice(DeviceKind kind, std::string name) {
  // Touchscreens need their own class because Update and Touchscreen::current cast by kind.
  if (kind == DeviceKind::Touchscreen) return AddTouchscreen(std::move(name));
  State& s = S();
  // Devices are held by pointer, so references handed out earlier stay valid when the list grows.
  s.devices.push_back(std::make_unique<InputDevice>(kind, std::move(name), s.nextDeviceId++));
  InputDevice& device = *s.devices.back();
  Notify(device, InputDeviceChange::Added);
  return device;
}

Touchscreen& InputSystem::AddTouchscreen(std::string name) {
  State& s = S();
  auto touchscreen = std::make_unique<Touchscreen>(std::move(name), s.nextDeviceId++);
  Touchscreen& ref = *touchscreen;
  s.devices.push_back(std::move(touchscreen));
  s.currentTouchscreen = ref.deviceId();
  Notify(ref, InputDeviceChange::Added);
  return ref;
}

void InputSystem::RemoveDevice(InputDevice& device) {
  State& s = S();
  // Copied because the device is destroyed below, while its id is still needed afterwards.
  const int id = device.deviceId();
  if (FindDevice(id) == nullptr) return;
  const auto& controls = device.controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // Derived controls come to rest along with their parent.
    if (controls[i].parent >= 0) continue;
    const InputValue rest = controls[i].kind == ControlKind::TwoAxes ? InputValue::TwoAxes({}) : InputValue::Axis(0.0f);
    SetControl(device, static_cast<int>(i), rest);
  }
  // Told before the erase, so listeners still get a live device that FindDevice can find.
  Notify(device, InputDeviceChange::Removed);
  std::erase_if(s.queue, [id](const QueuedChange& c) { return c.deviceId == id; });
  std::erase_if(s.devices, [id](const auto& d) { return d->deviceId() == id; });
  if (s.currentTouchscreen == id) {
    s.currentTouchscreen = -1;
    // The loop keeps overwriting the id, so the touchscreen added last among those left becomes
    // current.
    for (const auto& d : s.devices) {
      if (d->kind() == DeviceKind::Touchscreen) s.currentTouchscreen = d->deviceId();
    }
  }
}

const std::vector<std::unique_ptr<InputDevice>>& InputSystem::devices() { return S().devices; }

InputDevice* InputSystem::FindDevice(int deviceId) {
  for (const auto& d : S().devices) {
    if (d->deviceId() == deviceId) return d.get();
  }
  return nullptr;
}

void InputSystem::QueueValue(const InputDevice& device, std::string_view control, float value) {
  // The id is stored, not the device, so a change that outlives its device is simply dropped by
  // Update.
  S().queue.push_back({device.deviceId(), std::string(control), InputValue::Axis(value)});
}

void InputSystem::QueueValue(const InputDevice& device, std::string_view control, Vec2 value) {
  S().queue.push_back({device.deviceId(), std::string(control), InputValue::TwoAxes(value)});
}

void InputSystem::QueueRemoveDevice(const InputDevice& device) {
  QueuedChange change{device.deviceId(), {}, {}};
  change.remove = true;
  S().queue.push_back(std::move(change));
}

void InputSystem::QueueTouch(const Touchscreen& touchscreen, int slot, bool pressed, Vec2 position) {
  // ApplyTouch builds control names from the slot, and only 0 to 9 exist in the layout.
  if (slot < 0 || slot >= Touchscreen::kMaxTouches) return;
  S().queue.push_back({touchscreen.deviceId(), {}, InputValue::TwoAxes(position), slot, pressed});
}

void InputSystem::ApplyTouch(Touchscreen& ts, int slot, bool pressed, Vec2 position) {
  const std::string touch = "touch" + std::to_string(slot);
  const auto isDown = [&ts](int s) { return ts.ReadValue("touch" + std::to_string(s) + "/press").vector.x > 0.5f; };
  // A touch becomes primary only at the moment it goes down with no other touch down. If touch 0
  // lifts while touch 1 is held, touch 1 does not take over when it moves, as it is already down.
  // This has to run before the writes below, because isDown reads the stored presses.
  if (pressed && ts.primarySlot_ < 0 && !isDown(slot)) {
    bool othersDown = false;
    for (int s = 0; s < Touchscreen::kMaxTouches; ++s) othersDown = othersDown || isDown(s);
    if (!othersDown) ts.primarySlot_ = slot;
  }
  // Worked out before the slot is cleared, so that a lift still updates the primary position and
  // press.
  const bool isPrimary = ts.primarySlot_ == slot;
  if (isPrimary && !pressed) ts.primarySlot_ = -1;
  // The primary position first and every position before a press, so that listeners of any touch control
  // read the primary touch where it now is.
  if (isPrimary) SetControl(ts, ts.FindControl("primaryTouch/position"), InputValue::TwoAxes(position));
  SetControl(ts, ts.FindControl(touch + "/position"), InputValue::TwoAxes(position));
  const InputValue press = InputValue::Axis(pressed ? 1.0f : 0.0f);
  SetControl(ts, ts.FindControl(touch + "/press"), press);
  if (isPrimary) SetControl(ts, ts.FindControl("primaryTouch/press"), press);
}

void InputSystem::Update() {
  State& s = S();
  // A callback that calls Update returns here, so queued changes are never applied in the middle
  // of another change.
  if (s.updating) return;
  s.updating = true;
  // Device removal inside a callback would invalidate references: look devices up by id every time.
  std::vector<std::pair<int, int>> relative;
  // Collected first as ids and indices, because the resets call back into code that may change the
  // device list.
  for (const auto& d : s.devices) {
    const auto& controls = d->controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].resetsEachUpdate) relative.emplace_back(d->deviceId(), static_cast<int>(i));
    }
  }
  for (const auto& [id, control] : relative) {
    if (InputDevice* d = FindDevice(id)) SetControl(*d, control, InputValue::TwoAxes({}));
  }
  // Changes queued by callbacks from here on land in the emptied queue and wait for the next
  // Update. A press and release queued together are still applied one after the other, so a tap
  // shorter than a frame is heard.
  const std::vector<QueuedChange> queue = std::exchange(s.queue, {});
  for (const QueuedChange& change : queue) {
    InputDevice* device = FindDevice(change.deviceId);
    if (device == nullptr) continue;
    if (change.remove) {
      RemoveDevice(*device);
      continue;
    }
    if (change.slot >= 0) {
      if (device->kind() != DeviceKind::Touchscreen) continue;
      // Set before the touch is applied, so callbacks that ask for the current touchscreen get
      // this one.
      s.currentTouchscreen = device->deviceId();
      ApplyTouch(static_cast<Touchscreen&>(*device), change.slot, change.pressed, change.value.vector);
      continue;
    }
    const int control = device->FindControl(change.control);
    // Derived controls hold no value of their own, so writing one would have no effect on what is
    // read.
    if (control < 0 || device->controls()[static_cast<std::size_t>(control)].parent >= 0) continue;
    SetControl(*device, control, change.value);
  }
  s.updating = false;
}

int InputSystem::AddDeviceChangeListener(DeviceChangeListener listener) {
  const int handle = S().nextListener++;
  S().listeners.emplace_back(handle, std::move(listener));
  return handle;
}

// Unlike RemoveDevice, this neither brings controls to rest nor calls listeners. The id counters
// carry on, so an old id never matches a device added later.
void InputSystem::Reset() {
  State& s = S();
  s.devices.clear();
  s.queue.clear();
  s.listeners.clear();
  s.currentTouchscreen = -1;
}

// Keeps only the address, so an asset has to unregister before it is destroyed.
void InputSystem::Register(InputActionAsset& asset) { S().assets.push_back(&asset); }

void InputSystem::Unregister(InputActionAsset& asset) { std::erase(S().assets, &asset); }

Touchscreen* Touchscreen::current() {
  // With no touchscreen the id is -1, the lookup finds nothing and the result is null.
  InputDevice* device = InputSystem::FindDevice(S().currentTouchscreen);
  return device != nullptr && device->kind() == DeviceKind::Touchscreen ? static_cast<Touchscreen*>(device) : nullptr;
}

}  // namespace platform
