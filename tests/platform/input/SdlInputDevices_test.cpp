/*
 * Feeds SDL events made by hand to SdlInputDevices and reads the keyboard, mouse and touchscreen
 * values that result. HandleEvent takes the event in, and InputSystem::Update makes the new values
 * readable, so the tests call them in that order. Its return value tells whether the event was one
 * for the devices. The last test leaves out both calls and lets a real window and the engine's
 * frame do the work.
 */
#include "platform/sdl/SdlInputDevices.h"

#include <SDL.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputFrameService.h"
#include "platform/sdl/SdlBackend.h"
#include "tests/platform/input/InputTestSupport.h"

namespace platform::testing {
namespace {

// The base constructor resets the input system before the devices member is built, so the devices
// added here are not wiped; the member is also destroyed before the base resets again.
class SdlInputDevicesTest : public InputSystemTest {
 protected:
  // A window 100 pixels high whose pixels are the game area's, y flipped to grow upward.
  SdlInputDevices devices{[](Vec2 w) { return Vec2{w.x, 100.0f - w.y}; }};

  // A nonzero repeat marks the event as SDL's auto-repeat of a key still held, not a new press.
  static SDL_Event KeyEvent(SDL_Scancode code, bool down, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = code;
    return e;
  }
  // SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes up from a touch; the default 0
  // stands for an ordinary mouse.
  static SDL_Event ButtonEvent(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }
  float Key(const char* name) const { return devices.keyboard().ReadValue(name).AsFloat(); }
};

TEST_F(SdlInputDevicesTest, KeysArriveByNameAndRepeatsAreIgnored) {
  const struct {
    SDL_Scancode code;
    const char* name;
  } keys[] = {{SDL_SCANCODE_ESCAPE, "escape"}, {SDL_SCANCODE_AC_BACK, "systemBack"}, {SDL_SCANCODE_P, "p"},
              {SDL_SCANCODE_1, "1"},           {SDL_SCANCODE_0, "0"},                {SDL_SCANCODE_KP_2, "numpad2"},
              {SDL_SCANCODE_KP_0, "numpad0"},  {SDL_SCANCODE_UP, "upArrow"},         {SDL_SCANCODE_PAGEDOWN, "pageDown"},
              {SDL_SCANCODE_RETURN, "enter"},  {SDL_SCANCODE_PRINTSCREEN, "printScreen"}};
  for (const auto& k : keys) {
    EXPECT_TRUE(devices.HandleEvent(KeyEvent(k.code, true)));
    InputSystem::Update();
    EXPECT_EQ(Key(k.name), 1.0f) << k.name;
    // The release and a late repeat go into the same update. A repeat taken for a press would
    // leave the key at 1, so reading 0 shows it was dropped.
    devices.HandleEvent(KeyEvent(k.code, false));
    devices.HandleEvent(KeyEvent(k.code, true, 1));
    InputSystem::Update();
    EXPECT_EQ(Key(k.name), 0.0f) << k.name;
  }
}

TEST_F(SdlInputDevicesTest, LeftButtonPressesThePrimaryTouchAtTheScreenPoint) {
  devices.HandleEvent(ButtonEvent(SDL_BUTTON_LEFT, true, 10, 20));
  InputSystem::Update();
  const Touchscreen& touch = devices.mouse().touchscreen();
  EXPECT_EQ(Touchscreen::current(), &touch);
  EXPECT_TRUE(touch.primaryTouchPressed());
  // The fixture's mapping turns window y 20 into 100 - 20 = 80.
  EXPECT_EQ(touch.primaryTouchPosition(), (Vec2{10.0f, 80.0f}));

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 15;
  motion.motion.y = 20;
  // Only x moves, from 10 to 15, and yrel stays zero: the touch keeps y 80 and the delta reads (5,
  // 0).
  motion.motion.xrel = 5;
  devices.HandleEvent(motion);
  InputSystem::Update();
  EXPECT_EQ(touch.primaryTouchPosition(), (Vec2{15.0f, 80.0f}));
  EXPECT_EQ(devices.mouse().mouse().ReadValue("delta").AsVector2(), (Vec2{5.0f, 0.0f}));

  devices.HandleEvent(ButtonEvent(SDL_BUTTON_LEFT, false, 15, 20));
  devices.HandleEvent(ButtonEvent(SDL_BUTTON_RIGHT, true, 15, 20));
  InputSystem::Update();
  EXPECT_FALSE(touch.primaryTouchPressed());
  EXPECT_EQ(devices.mouse().mouse().ReadValue("rightButton").AsFloat(), 1.0f);
}

TEST_F(SdlInputDevicesTest, SdlMouseCopiesOfTouchesAreIgnoredAndFingersTouchTheirOwnScreen) {
  devices.HandleEvent(ButtonEvent(SDL_BUTTON_LEFT, true, 10, 20, SDL_TOUCH_MOUSEID));
  InputSystem::Update();
  EXPECT_FALSE(devices.mouse().touchscreen().primaryTouchPressed());

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 7;
  finger.tfinger.fingerId = 42;
  devices.HandleEvent(finger);
  InputSystem::Update();
  // Fingers have a touchscreen apart from the one the mouse drives, and it has become the current
  // one. The null check is an ASSERT because the pointer is dereferenced below.
  const Touchscreen* touch = Touchscreen::current();
  ASSERT_NE(touch, nullptr);
  EXPECT_NE(touch, &devices.mouse().touchscreen());
  EXPECT_TRUE(touch->primaryTouchPressed());
  // The release reuses the event, so it carries the touchId and fingerId of the press.
  finger.type = SDL_FINGERUP;
  devices.HandleEvent(finger);
  InputSystem::Update();
  EXPECT_FALSE(touch->primaryTouchPressed());
}

TEST_F(SdlInputDevicesTest, EventsOfUnknownPadsAndOtherKindsAreHarmless) {
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  // No pad was opened, so 99 matches none. The events still count as handled, while SDL_QUIT below
  // is no device event and returns false.
  button.cbutton.which = 99;
  EXPECT_TRUE(devices.HandleEvent(button));
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 99;
  EXPECT_TRUE(devices.HandleEvent(removed));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(devices.HandleEvent(quit));
  InputSystem::Update();
}

TEST_F(SdlInputDevicesTest, DevicesOfAWindowHearItsEventsBeforeTheFrameAndMapPointsAsItDoes) {
  Engine engine;
  // This test makes no InputSystem::Update call of its own: the attached service has to do it
  // within the frame that Run steps.
  InputFrameService::Attach(engine);
  SdlBackend backend(engine);
  std::string error;
  ASSERT_TRUE(backend.Open("test", error)) << error;
  const SdlInputDevices windowDevices(backend);
  const Touchscreen& touch = windowDevices.mouse().touchscreen();
  int pressedFrames = 0;
  // Sampled late in the frame, so a press applied only after the frame's updates, or in the next
  // frame, would leave the count at 0.
  engine.AddFrameService(ServicePhase::AfterLateUpdate, [&] { pressedFrames += touch.primaryTouchPressed() ? 1 : 0; });
  SDL_Event down = ButtonEvent(SDL_BUTTON_LEFT, true, 30, 40);
  SDL_PushEvent(&down);
  backend.Run(1);
  EXPECT_EQ(pressedFrames, 1) << "the press is applied inside the frame it arrived for";
  EXPECT_EQ(touch.primaryTouchPosition(), backend.WindowToScreen(30.0f, 40.0f));
  // The window changed the process-wide Screen size, so the reference size is put back for the
  // tests that follow.
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
}

}  // namespace
}  // namespace platform::testing
