/*
 * Checks how a Transform turns local values into world positions and rectangles. Points go through
 * scale, then rotation, then offset, up the chain of parents; rectangles come from anchors within
 * the parent's rectangle plus offsets, and then follow the same movement and scaling. No canvas is
 * needed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
  // Bound to the engine above, so it must stay declared after it.
  Scene& scene = engine.activeScene();
};

TEST_F(TransformTest, WorldPositionComposesRotationScaleAndOffsets) {
  GameObject& parent = scene.CreateObject("P");
  parent.transform().localPosition = {1.0f, 1.0f, 5.0f};
  parent.transform().localEulerZ = 90.0f;
  parent.transform().localScale = {2.0f, 3.0f, 1.0f};
  GameObject& child = parent.CreateChild("C");
  child.transform().localPosition = {1.0f, 1.0f, 1.0f};
  // (1,1) scaled to (2,3), rotated a quarter turn to (-3,2), moved to (-2,3).
  const Vec3 world = child.transform().position();
  EXPECT_NEAR(world.x, -2.0f, 1e-5f);
  EXPECT_NEAR(world.y, 3.0f, 1e-5f);
  // Depth is neither rotated nor scaled here: 5 + 1 * 1 = 6.
  EXPECT_NEAR(world.z, 6.0f, 1e-5f);
  const Vec3 back = parent.transform().InverseTransformPoint(world);
  EXPECT_NEAR(back.x, 1.0f, 1e-5f);
  EXPECT_NEAR(back.y, 1.0f, 1e-5f);

  child.transform().SetPosition({0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(child.transform().position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(child.transform().position().y, 0.0f, 1e-5f);
}

TEST_F(TransformTest, RectangleFollowsAnchorsOffsetsAndParent) {
  GameObject& panel = scene.CreateObject("Panel");
  panel.transform().Stretch();
  ExpectRect(panel.transform().worldRect(), {0.0f, 0.0f, 1080.0f, 1920.0f});

  GameObject& bar = panel.CreateChild("BottomBar");
  Transform& t = bar.transform();
  t.anchorMin = {0.0f, 0.0f};
  t.anchorMax = {1.0f, 0.0f};
  // The anchors span the bottom edge, so the x offsets are insets: 1080 - 20 - 20 = 1040 wide. The
  // size delta is offsetMax minus offsetMin, hence -40 in x.
  t.offsetMin = {20.0f, 0.0f};
  t.offsetMax = {-20.0f, 200.0f};
  ExpectRect(t.worldRect(), {20.0f, 0.0f, 1040.0f, 200.0f});
  EXPECT_FLOAT_EQ(t.width(), 1040.0f);
  EXPECT_FLOAT_EQ(t.height(), 200.0f);
  EXPECT_EQ(t.sizeDelta(), (Vec2{-40.0f, 200.0f}));

  GameObject& icon = bar.CreateChild("Icon");
  Transform& i = icon.transform();
  // With its anchors untouched the icon hangs from the bar's centre, (540, 100).
  i.SetSizeDelta({100.0f, 50.0f});
  i.SetAnchoredPosition({10.0f, 0.0f});
  ExpectRect(i.worldRect(), {540.0f - 50.0f + 10.0f, 100.0f - 25.0f, 100.0f, 50.0f});

  // Moving or scaling the bar carries the icon along.
  t.localPosition = {0.0f, -200.0f, 0.0f};
  ExpectRect(i.worldRect(), {500.0f, -125.0f, 100.0f, 50.0f});
  t.localPosition = {};
  t.localScale = {0.5f, 1.0f, 1.0f};
  // Scaling works about the pivot, here the centre at x 540: half of 1040 is 520, so the left edge
  // is 540 - 260 = 280.
  ExpectRect(t.worldRect(), {280.0f, 0.0f, 520.0f, 200.0f});
}

TEST_F(TransformTest, SizeDeltaKeepsThePivotInPlace) {
  Transform& t = scene.CreateObject("R").transform();
  t.pivot = {0.0f, 1.0f};
  t.offsetMin = {0.0f, -100.0f};
  t.offsetMax = {200.0f, 0.0f};
  // The pivot is the top-left corner at (0, 0), so shrinking to 50 x 20 moves only the right and
  // bottom edges.
  t.SetSizeDelta({50.0f, 20.0f});
  EXPECT_EQ(t.offsetMin, (Vec2{0.0f, -20.0f}));
  EXPECT_EQ(t.offsetMax, (Vec2{50.0f, 0.0f}));
}

}  // namespace
}  // namespace platform
