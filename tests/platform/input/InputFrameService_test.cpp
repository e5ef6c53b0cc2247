/*
 * Sends mouse events through MouseAsTouch into an engine with InputFrameService attached, and
 * checks that a UI button is clicked during engine.Step and not before. The fixture builds a
 * canvas, an event system and one button, and counts clicks through the button's listener. The
 * test shrinks the screen so that pixels and canvas units differ.
 */
#include "platform/input/InputFrameService.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/input/MouseAsTouch.h"
#include "tests/platform/input/InputTestSupport.h"

namespace platform::testing {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class InputFrameServiceTest : public InputSystemTest {
 protected:
  InputFrameServiceTest() {
    InputFrameService::Attach(engine);
    SceneManager::RegisterScene("Pointer", [this](Scene& scene) {
      GameObject& canvas = scene.CreateObject("Canvas");
      canvas.transform().Stretch();
      canvas.AddComponent<Canvas>();
      scene.CreateObject("EventSystem").AddComponent<EventSystem>();
      GameObject& o = canvas.CreateChild("Button");
      // With both anchors at (0, 0), the offsets alone place the button, from 100 to 300 across
      // and 100 to 200 up.
      o.transform().anchorMin = o.transform().anchorMax = Vec2{0, 0};
      o.transform().offsetMin = {100, 100};
      o.transform().offsetMax = {300, 200};
      auto& button = o.AddComponent<Button>();
      button.targetGraphic = &o.AddComponent<Image>();
      button.onClick.AddListener([this] { ++clicks; });
    });
    SceneManager::LoadScene("Pointer");
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  // The screen size is static and outlives the fixture, so it is reset for later tests.
  ~InputFrameServiceTest() override { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }

  Engine engine;
  int clicks = 0;
};

TEST_F(InputFrameServiceTest, MouseClickReachesAButtonInCanvasUnitsWithinTheFrame) {
  // A game area of half the reference size: screen pixels are half a canvas unit.
  Screen::SetSize(540, 960);
  MouseAsTouch mouse;
  // At half size, pixel (100, 75) is canvas point (200, 150), the button's centre. Taken unscaled,
  // a y of 75 would miss it.
  mouse.Button(MouseButton::Left, true, {100.0f, 75.0f});
  mouse.Button(MouseButton::Left, false, {100.0f, 75.0f});
  EXPECT_EQ(clicks, 0) << "nothing happens between frames";
  engine.Step(kFrame);
  EXPECT_EQ(clicks, 1) << "a press and lift within one frame still click";
  mouse.Button(MouseButton::Left, true, {100.0f, 75.0f});
  engine.Step(kFrame);
  // This moves to canvas point (240, 160), still on the button, so the release counts as a click.
  mouse.Moved({120.0f, 80.0f}, {20.0f, 5.0f});
  engine.Step(kFrame);
  mouse.Button(MouseButton::Left, false, {120.0f, 80.0f});
  engine.Step(kFrame);
  EXPECT_EQ(clicks, 2);
  mouse.Button(MouseButton::Left, true, {10.0f, 10.0f});
  engine.Step(kFrame);
  mouse.Button(MouseButton::Left, false, {10.0f, 10.0f});
  engine.Step(kFrame);
  EXPECT_EQ(clicks, 2) << "outside the button";
}

}  // namespace
}  // namespace platform::testing
