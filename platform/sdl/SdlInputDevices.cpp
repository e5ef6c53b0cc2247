/*
 * Turns SDL events into values, touches and device changes for the InputSystem. HandleEvent is the
 * single entrance: it offers each event to the focused text field first, then passes input on to
 * Impl, which finds the device by SDL's id and queues the new state, or to the mouse. Pads and
 * touchscreens are added as their events arrive, while the keyboard and mouse exist from
 * construction. With a backend, the events come through a registered handler; the destructor
 * unregisters it before taking the devices apart.
 */
#include "platform/sdl/SdlInputDevices.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/input/InputSystem.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlTextEditing.h"

namespace platform {
namespace {

// Built once, on first use. Scancodes name a key's place rather than its letter, so on a French
// layout the key that types q is still reported as "a".
const std::unordered_map<SDL_Scancode, std::string>& KeyNames() {
  static const std::unordered_map<SDL_Scancode, std::string> names = [] {
    std::unordered_map<SDL_Scancode, std::string> n;
    for (int i = 0; i < 26; ++i) {
      n[static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)] = std::string(1, static_cast<char>('a' + i));
    }
    // SDL numbers the digit row 1..9, 0.
    for (int i = 0; i < 9; ++i) n[static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i)] = std::string(1, static_cast<char>('1' + i));
    n.insert_or_assign(SDL_SCANCODE_0, std::string(1, '0'));  // constructed: GCC 12 misreads assigning a literal
    for (int i = 0; i < 9; ++i) {
      n[static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + i)] = "numpad" + std::string(1, static_cast<char>('1' + i));
    }
    n.insert_or_assign(SDL_SCANCODE_KP_0, std::string("numpad0"));
    const std::pair<SDL_Scancode, const char*> rest[] = {
        {SDL_SCANCODE_ESCAPE, "escape"},       {SDL_SCANCODE_AC_BACK, "systemBack"},
        {SDL_SCANCODE_RETURN, "enter"},        {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
        {SDL_SCANCODE_SPACE, "space"},         {SDL_SCANCODE_TAB, "tab"},
        {SDL_SCANCODE_BACKSPACE, "backspace"}, {SDL_SCANCODE_UP, "upArrow"},
        {SDL_SCANCODE_DOWN, "downArrow"},      {SDL_SCANCODE_LEFT, "leftArrow"},
        {SDL_SCANCODE_RIGHT, "rightArrow"},    {SDL_SCANCODE_PAGEUP, "pageUp"},
        {SDL_SCANCODE_PAGEDOWN, "pageDown"},   {SDL_SCANCODE_HOME, "home"},
        {SDL_SCANCODE_END, "end"},             {SDL_SCANCODE_INSERT, "insert"},
        {SDL_SCANCODE_DELETE, "delete"},       {SDL_SCANCODE_PRINTSCREEN, "printScreen"},
        {SDL_SCANCODE_LSHIFT, "leftShift"},    {SDL_SCANCODE_RSHIFT, "rightShift"},
        {SDL_SCANCODE_LCTRL, "leftCtrl"},      {SDL_SCANCODE_RCTRL, "rightCtrl"},
        {SDL_SCANCODE_LALT, "leftAlt"},        {SDL_SCANCODE_RALT, "rightAlt"},
        {SDL_SCANCODE_KP_PLUS, "numpadPlus"},  {SDL_SCANCODE_KP_MINUS, "numpadMinus"},
        {SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply"}, {SDL_SCANCODE_KP_DIVIDE, "numpadDivide"},
        {SDL_SCANCODE_KP_PERIOD, "numpadPeriod"},
    };
    for (const auto& [code, name] : rest) n[code] = name;
    return n;
  }();
  return names;
}

// Names follow the button's position in SDL's layout, A being the lower one. Null means that
// ControllerButton must handle the button itself: the four directions become one vector there, and
// others are dropped.
const char* ControllerButtonName(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
    case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
    case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
    case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
    case SDL_CONTROLLER_BUTTON_BACK: return "select";
    case SDL_CONTROLLER_BUTTON_START: return "start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
    default: return nullptr;
  }
}

// SDL axes run -32768..32767 with y growing downward; ours run -1..1 with y growing upward.
float Axis(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

// Holds the devices and the state that SDL's events leave out, since an event reports a single
// change while the InputSystem gets whole vectors and numbered touches.
struct SdlInputDevices::Impl {
  // Has either a controller or a joystick open, not both; JoystickAxis and JoystickButton tell the
  // two kinds apart by the joystick pointer.
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;  // for a joystick that is no game controller
    InputDevice* device = nullptr;
    Vec2 leftStick, rightStick, stick;
    bool up = false, down = false, left = false, right = false;  // the pad's four direction buttons
  };
  struct TouchDevice {
    Touchscreen* device = nullptr;
    // The touch number each finger holds while it is down, from 0 to kMaxTouches - 1, with no
    // number held twice.
    std::map<SDL_FingerID, int> slots;
  };

  // May be empty; ToScreen then passes window points through unchanged.
  WindowToScreen windowToScreen;
  InputDevice* keyboard = nullptr;
  std::unique_ptr<MouseAsTouch> mouse;
  std::map<SDL_JoystickID, Pad> pads;
  std::map<SDL_TouchID, TouchDevice> touches;
  bool controllerSubsystem = false;
  int eventHandler = 0;

  Vec2 ToScreen(float x, float y) const { return windowToScreen ? windowToScreen({x, y}) : Vec2{x, y}; }

  void Key(const SDL_KeyboardEvent& key) {
    // Auto-repeat is dropped, so a held key queues one press and, later, one release.
    if (key.repeat != 0) return;
    const auto& names = KeyNames();
    const auto it = names.find(key.keysym.scancode);
    if (it != names.end()) InputSystem::QueueValue(*keyboard, it->second, key.state == SDL_PRESSED ? 1.0f : 0.0f);
  }

  // An added event carries a device index, which can shift as devices come and go; the later
  // events carry the instance id, so that becomes the key.
  void ControllerAdded(int index) {
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (controller == nullptr) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads.contains(id)) {
      SDL_GameControllerClose(controller);  // SDL keeps one reference per open
      return;
    }
    const char* name = SDL_GameControllerName(controller);
    Pad& pad = pads[id];
    pad.controller = controller;
    pad.device = &InputSystem::AddDevice(DeviceKind::Gamepad, name != nullptr ? name : "Gamepad");
  }

  void JoystickAdded(int index) {
    if (SDL_IsGameController(index)) return;  // it arrives as a game controller too
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (joystick == nullptr) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    if (pads.contains(id)) {
      SDL_JoystickClose(joystick);
      return;
    }
    const char* name = SDL_JoystickName(joystick);
    Pad& pad = pads[id];
    pad.joystick = joystick;
    pad.device = &InputSystem::AddDevice(DeviceKind::Joystick, name != nullptr ? name : "Joystick");
  }

  // An unplugged pad leaves at the next frame's update; at shutdown at once.
  void PadRemoved(SDL_JoystickID id, bool now) {
    // SDL announces an unplugged game controller twice, as a controller and as a joystick; the
    // second call finds no entry and stops here.
    const auto it = pads.find(id);
    if (it == pads.end()) return;
    if (InputDevice* device = InputSystem::FindDevice(it->second.device->deviceId())) {
      if (now) {
        InputSystem::RemoveDevice(*device);
      } else {
        InputSystem::QueueRemoveDevice(*device);
      }
    }
    if (it->second.controller != nullptr) SDL_GameControllerClose(it->second.controller);
    if (it->second.joystick != nullptr) SDL_JoystickClose(it->second.joystick);
    // The entry goes at once even when the device's removal is only queued, so events still
    // arriving for this id find no pad.
    pads.erase(it);
  }

  void ControllerButton(const SDL_ControllerButtonEvent& e) {
    const auto it = pads.find(e.which);
    if (it == pads.end()) return;
    Pad& pad = it->second;
    const float value = e.state == SDL_PRESSED ? 1.0f : 0.0f;
    if (const char* name = ControllerButtonName(e.button)) {
      InputSystem::QueueValue(*pad.device, name, value);
      return;
    }
    const bool pressed = value > 0.0f;
    switch (e.button) {
      case SDL_CONTROLLER_BUTTON_DPAD_UP: pad.up = pressed; break;
      case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad.down = pressed; break;
      case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad.left = pressed; break;
      case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad.right = pressed; break;
      default: return;
    }
    // Opposite directions held together cancel out: left and right give x = 0, while right and up
    // give (1, 1).
    const auto axis = [](bool plus, bool minus) { return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f); };
    InputSystem::QueueValue(*pad.device, "dpad", Vec2{axis(pad.right, pad.left), axis(pad.up, pad.down)});
  }

  void ControllerAxis(const SDL_ControllerAxisEvent& e) {
    const auto it = pads.find(e.which);
    if (it == pads.end()) return;
    Pad& pad = it->second;
    const float v = Axis(e.value);
    // A stick event moves one axis, so the other comes from the pad's stored vector. Pushing up
    // halfway, -16384, is stored as a y of about +0.5. Triggers have a single axis resting at 0
    // and are queued directly.
    switch (e.axis) {
      case SDL_CONTROLLER_AXIS_LEFTX: pad.leftStick.x = v; break;
      case SDL_CONTROLLER_AXIS_LEFTY: pad.leftStick.y = -v; break;
      case SDL_CONTROLLER_AXIS_RIGHTX: pad.rightStick.x = v; break;
      case SDL_CONTROLLER_AXIS_RIGHTY: pad.rightStick.y = -v; break;
      case SDL_CONTROLLER_AXIS_TRIGGERLEFT: InputSystem::QueueValue(*pad.device, "leftTrigger", std::max(v, 0.0f)); return;
      case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: InputSystem::QueueValue(*pad.device, "rightTrigger", std::max(v, 0.0f)); return;
      default: return;
    }
    const bool left = e.axis == SDL_CONTROLLER_AXIS_LEFTX || e.axis == SDL_CONTROLLER_AXIS_LEFTY;
    InputSystem::QueueValue(*pad.device, left ? "leftStick" : "rightStick", left ? pad.leftStick : pad.rightStick);
  }

  // A game controller also sends raw joystick events; the test on the joystick pointer ignores
  // them, so its input is not counted twice. Axes past the first two are dropped.
  void JoystickAxis(const SDL_JoyAxisEvent& e) {
    const auto it = pads.find(e.which);
    if (it == pads.end() || it->second.joystick == nullptr || e.axis > 1) return;
    Pad& pad = it->second;
    (e.axis == 0 ? pad.stick.x : pad.stick.y) = e.axis == 0 ? Axis(e.value) : -Axis(e.value);
    InputSystem::QueueValue(*pad.device, "stick", pad.stick);
  }

  void JoystickButton(const SDL_JoyButtonEvent& e) {
    const auto it = pads.find(e.which);
    if (it == pads.end() || it->second.joystick == nullptr || e.button != 0) return;
    InputSystem::QueueValue(*it->second.device, "trigger", e.state == SDL_PRESSED ? 1.0f : 0.0f);
  }

  // Follows one finger from touch to lift. The first event from a touch device creates its
  // touchscreen, and a finger keeps its touch number until it is lifted.
  void Finger(const SDL_TouchFingerEvent& e) {
    TouchDevice& touch = touches[e.touchId];
    if (touch.device == nullptr) touch.device = &InputSystem::AddTouchscreen("Touchscreen");
    // Finger positions run from 0 to 1 across the window: 0.25 in a window 800 wide is point 200.
    // An unknown window gives size 0, so the position becomes window point (0, 0).
    int width = 0, height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(e.windowID)) SDL_GetWindowSize(window, &width, &height);
    const Vec2 position = ToScreen(e.x * static_cast<float>(width), e.y * static_cast<float>(height));
    auto slot = touch.slots.find(e.fingerId);
    if (slot == touch.slots.end()) {
      // Motion or lift of a finger without a number is dropped, which also silences the extra
      // fingers refused below.
      if (e.type != SDL_FINGERDOWN) return;
      // Takes the lowest free number: with 0 and 2 in use, the new finger gets 1.
      int free = 0;
      while (free < Touchscreen::kMaxTouches &&
             std::any_of(touch.slots.begin(), touch.slots.end(), [free](const auto& s) { return s.second == free; })) {
        ++free;
      }
      if (free == Touchscreen::kMaxTouches) return;  // more fingers than touches: the extra one is ignored
      slot = touch.slots.emplace(e.fingerId, free).first;
    }
    const bool down = e.type != SDL_FINGERUP;
    InputSystem::QueueTouch(*touch.device, slot->second, down, position);
    // The number is released only after the lift is queued under it; the next finger may then
    // reuse it.
    if (!down) touch.slots.erase(slot);
  }
};

SdlInputDevices::SdlInputDevices(WindowToScreen windowToScreen) : impl_(std::make_unique<Impl>()) {
  impl_->windowToScreen = std::move(windowToScreen);
  impl_->keyboard = &InputSystem::AddDevice(DeviceKind::Keyboard, "Keyboard");
  impl_->mouse = std::make_unique<MouseAsTouch>();
  // Gamepad events under the offscreen and dummy video drivers need this.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // A failure is not fatal, as keyboard, mouse and touch do not need this subsystem; the result
  // tells the destructor whether there is a start to undo.
  impl_->controllerSubsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// The mapping keeps a reference to the backend and the handler keeps `this`, so the backend must
// outlive its use here and this object must stay in place until its destructor runs.
SdlInputDevices::SdlInputDevices(SdlBackend& backend)
    : SdlInputDevices([&backend](Vec2 w) { return backend.WindowToScreen(w.x, w.y); }) {
  impl_->eventHandler = SdlBackend::AddEventHandler([this](const SDL_Event& event) { HandleEvent(event); });
}

SdlInputDevices::~SdlInputDevices() {
  if (impl_->eventHandler != 0) SdlBackend::RemoveEventHandler(impl_->eventHandler);
  while (!impl_->pads.empty()) impl_->PadRemoved(impl_->pads.begin()->first, true);
  for (auto& [id, touch] : impl_->touches) {
    if (InputDevice* d = InputSystem::FindDevice(touch.device->deviceId())) InputSystem::RemoveDevice(*d);
  }
  impl_->mouse.reset();
  if (InputDevice* d = InputSystem::FindDevice(impl_->keyboard->deviceId())) InputSystem::RemoveDevice(*d);
  // Comes after the pads are closed, and only to match an SDL_InitSubSystem that succeeded,
  // because SDL counts the starts.
  if (impl_->controllerSubsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

InputDevice& SdlInputDevices::keyboard() const { return *impl_->keyboard; }

MouseAsTouch& SdlInputDevices::mouse() const { return *impl_->mouse; }

// True means the event is input and was dealt with, even if it was then ignored, such as an
// unnamed key; false means that it is of a kind not handled here.
bool SdlInputDevices::HandleEvent(const SDL_Event& event) {
  Impl& d = *impl_;
  // An event the text field takes ends here, so it queues no key value.
  if (SendToFocusedTextField(event)) return true;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: d.Key(event.key); return true;
    case SDL_MOUSEMOTION: {
      // Touches reach us as finger events; SDL's mouse copies of them would press twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      const auto x = static_cast<float>(event.motion.x), y = static_cast<float>(event.motion.y);
      const Vec2 now = d.ToScreen(x, y);
      // The earlier point is mapped as well, rather than using the raw offset, so the movement
      // comes out in Screen pixels. With the backend's mapping, where y grows upward, 10 points
      // down in the window gives a negative y.
      const Vec2 before = d.ToScreen(x - static_cast<float>(event.motion.xrel), y - static_cast<float>(event.motion.yrel));
      d.mouse->Moved(now, now - before);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      MouseButton button;
      switch (event.button.button) {
        case SDL_BUTTON_LEFT: button = MouseButton::Left; break;
        case SDL_BUTTON_RIGHT: button = MouseButton::Right; break;
        case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; break;
        case SDL_BUTTON_X1: button = MouseButton::Back; break;
        case SDL_BUTTON_X2: button = MouseButton::Forward; break;
        default: return true;
      }
      d.mouse->Button(button, event.type == SDL_MOUSEBUTTONDOWN,
                      d.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      return true;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      d.mouse->Wheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
      return true;
    case SDL_CONTROLLERDEVICEADDED: d.ControllerAdded(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: d.PadRemoved(event.cdevice.which, false); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: d.ControllerButton(event.cbutton); return true;
    case SDL_CONTROLLERAXISMOTION: d.ControllerAxis(event.caxis); return true;
    case SDL_JOYDEVICEADDED: d.JoystickAdded(event.jdevice.which); return true;
    case SDL_JOYDEVICEREMOVED: d.PadRemoved(event.jdevice.which, false); return true;
    case SDL_JOYAXISMOTION: d.JoystickAxis(event.jaxis); return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: d.JoystickButton(event.jbutton); return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: d.Finger(event.tfinger); return true;
    default: return false;
  }
}

}  // namespace platform
