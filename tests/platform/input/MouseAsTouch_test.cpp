/*
 * One pointer feeds two devices, a mouse and a touchscreen whose primary touch follows the left
 * button. Each step calls Moved or Button, then InputSystem::Update, and then reads the devices
 * back. The base fixture resets the shared input system around each test, so the device counts
 * start from none.
 */
#include "platform/input/MouseAsTouch.h"

#include "tests/platform/input/InputTestSupport.h"

namespace platform::testing {
namespace {

using MouseAsTouchTest = InputSystemTest;

TEST_F(MouseAsTouchTest, PrimaryTouchIsDownWhileTheLeftButtonIsHeldAndFollowsThePointerThen) {
  MouseAsTouch pointer;
  Touchscreen& touch = pointer.touchscreen();
  EXPECT_EQ(Touchscreen::current(), &touch);

  pointer.Moved({10.0f, 10.0f}, {1.0f, 0.0f});
  InputSystem::Update();
  EXPECT_FALSE(touch.primaryTouchPressed());
  EXPECT_EQ(touch.primaryTouchPosition(), (Vec2{0.0f, 0.0f})) << "hovering is no touch";

  pointer.Button(MouseButton::Left, true, {20.0f, 30.0f});
  InputSystem::Update();
  EXPECT_TRUE(touch.primaryTouchPressed());
  EXPECT_EQ(touch.primaryTouchPosition(), (Vec2{20.0f, 30.0f}));
  EXPECT_EQ(pointer.mouse().ReadValue("leftButton").AsFloat(), 1.0f);

  pointer.Moved({25.0f, 35.0f}, {5.0f, 5.0f});
  InputSystem::Update();
  EXPECT_EQ(touch.primaryTouchPosition(), (Vec2{25.0f, 35.0f}));

  // Both button events fall into one update: the touch ends where the left button was released, at
  // (27, 36), not at the right press.
  pointer.Button(MouseButton::Right, true, {26.0f, 35.0f});
  pointer.Button(MouseButton::Left, false, {27.0f, 36.0f});
  InputSystem::Update();
  EXPECT_FALSE(touch.primaryTouchPressed());
  EXPECT_EQ(touch.primaryTouchPosition(), (Vec2{27.0f, 36.0f}));
  EXPECT_EQ(pointer.mouse().ReadValue("rightButton").AsFloat(), 1.0f);
  EXPECT_EQ(pointer.mouse().ReadValue("position").AsVector2(), (Vec2{27.0f, 36.0f}));
}

TEST_F(MouseAsTouchTest, RemovesItsDevicesAndSurvivesAResetBeforeIt) {
  {
    MouseAsTouch pointer;
    EXPECT_EQ(InputSystem::devices().size(), 2u);
  }
  EXPECT_TRUE(InputSystem::devices().empty());
  MouseAsTouch pointer;
  // The pointer outlives this call, so its destructor meets an input system that has already been
  // reset.
  InputSystem::Reset();
}

}  // namespace
}  // namespace platform::testing
