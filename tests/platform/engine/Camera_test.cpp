#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"

namespace platform {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  ~CameraTest() override { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }
  Engine engine;
};

TEST_F(CameraTest, ScreenPointsMapOntoTheVisibleWorldAndBack) {
  Screen::SetSize(540, 960);
  GameObject& object = engine.activeScene().CreateObject("Main Camera");
  object.transform().localPosition = {1.0f, 2.0f, -10.0f};
  auto& camera = object.AddComponent<Camera>();
  camera.orthographicSize = 8.0f;
  struct Case {
    Vec3 screen;
    Vec2 world;
  };
  const Case cases[] = {
      {{270.0f, 480.0f, 0.0f}, {1.0f, 2.0f}},
      {{0.0f, 0.0f, 0.0f}, {1.0f - 4.5f, 2.0f - 8.0f}},
      {{540.0f, 960.0f, 0.0f}, {1.0f + 4.5f, 2.0f + 8.0f}},
      {{405.0f, 240.0f, 0.0f}, {1.0f + 2.25f, 2.0f - 4.0f}},
  };
  for (const Case& c : cases) {
    const Vec3 world = camera.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4f);
    EXPECT_NEAR(world.y, c.world.y, 1e-4f);
    const Vec3 back = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
  }
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndForgetsDisabledOnes) {
  auto& first = engine.activeScene().CreateObject("A").AddComponent<Camera>();
  GameObject& tagged = engine.activeScene().CreateObject("B");
  tagged.SetTag("MainCamera");
  auto& second = tagged.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &second);
  tagged.SetActive(false);
  EXPECT_EQ(Camera::main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace platform
