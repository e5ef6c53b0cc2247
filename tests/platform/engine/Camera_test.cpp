/*
 * Covers three duties of a camera: converting between screen pixels and world units, being picked
 * as the main camera, and taking part in the frame. The frame test replaces the drawing with a
 * callback that leaves a mark in the target texture, and probe components then report what they
 * can read once drawing is done. That makes the order visible: targets are filled first, then
 * post-render calls go out.
 */
#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"

namespace platform {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  // The screen size is static and outlives the engine, so a test that changes it would otherwise
  // affect later ones.
  ~CameraTest() override { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }
  Engine engine;
};

TEST_F(CameraTest, ScreenPointsMapOntoTheVisibleWorldAndBack) {
  Screen::SetSize(540, 960);
  GameObject& object = engine.activeScene().CreateObject("Main Camera");
  object.transform().localPosition = {1.0f, 2.0f, -10.0f};
  auto& camera = object.AddComponent<Camera>();
  // This is half the visible height. At 540 by 960 the half width is 8 * 540 / 960 = 4.5 units.
  camera.orthographicSize = 8.0f;
  struct Case {
    Vec3 screen;
    Vec2 world;
  };
  // Screen y grows upwards from the bottom left, as world y does. The last case is three quarters
  // across and one quarter up: half of 4.5 to the right and half of 8 down.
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
  // Created first and left untagged, so creation order alone would pick the wrong camera.
  auto& first = engine.activeScene().CreateObject("A").AddComponent<Camera>();
  GameObject& tagged = engine.activeScene().CreateObject("B");
  tagged.SetTag("MainCamera");
  auto& second = tagged.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &second);
  // A camera drops out in two ways: here its object is switched off, and further down the
  // component itself is disabled.
  tagged.SetActive(false);
  EXPECT_EQ(Camera::main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// Notes what its post-render call could read.
class PostRenderProbe : public Behaviour {
 public:
  // The probes keep a reference to one list owned by the test, so entries from different objects
  // appear in the order of the calls.
  explicit PostRenderProbe(std::vector<std::string>& log) : log_(log) {}
  void OnPostRender() override {
    const RenderTexture* active = RenderTexture::active();
    // Records the red value of one pixel, or that no texture was active, which is the case for a
    // camera that draws to the screen.
    log_.push_back(gameObject().name() + (active ? " reads " + std::to_string(active->PixelAt(0, 0).r) : " reads none"));
  }

 private:
  std::vector<std::string>& log_;
};

TEST_F(CameraTest, EachFrameTargetsAreDrawnThenEveryCamerasObjectHearsItsPostRender) {
  std::vector<std::string> log;
  std::vector<const Camera*> drawn;
  // Stands in for a backend. The red value 7 can reach the log only if drawing happens before the
  // post-render call.
  engine.SetTargetRenderer([&](const Camera& camera, RenderTexture& target) {
    drawn.push_back(&camera);
    target.pixels()[0] = Color32{7, 0, 0, 255};
  });
  GameObject& screen = engine.activeScene().CreateObject("screen");
  screen.AddComponent<Camera>();
  screen.AddComponent<PostRenderProbe>(log);
  GameObject& target = engine.activeScene().CreateObject("target");
  auto& targetCamera = target.AddComponent<Camera>();
  targetCamera.targetTexture = RenderTexture::GetTemporary(4, 2);
  target.AddComponent<PostRenderProbe>(log);
  auto& off = target.AddComponent<PostRenderProbe>(log);
  // Shares an object with a working probe, so a second "target" entry would mean that disabled
  // components are called too.
  off.SetEnabled(false);
  // Not on a camera's object: never called.
  engine.activeScene().CreateObject("other").AddComponent<PostRenderProbe>(log);

  engine.Step(0.1f);
  // The camera without a texture is not passed to this callback.
  EXPECT_EQ(drawn, std::vector<const Camera*>{&targetCamera});
  EXPECT_EQ(log, (std::vector<std::string>{"screen reads none", "target reads 7"}));
  EXPECT_EQ(RenderTexture::active(), nullptr) << "only during the call";

  log.clear();
  drawn.clear();
  // Releasing drops the last live texture, and switching the object off then silences its probe,
  // so the next frame has nothing to draw off screen.
  RenderTexture::ReleaseTemporary(targetCamera.targetTexture);
  EXPECT_EQ(RenderTexture::liveCount(), 0);
  target.SetActive(false);
  engine.Step(0.1f);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(log, std::vector<std::string>{"screen reads none"});
}

}  // namespace
}  // namespace platform
