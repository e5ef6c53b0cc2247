/*
 * Checks ray and point queries against box colliders placed directly in the active scene. A ray
 * with a zero direction serves as a point query, and one helper turns its answer into a name for
 * easy comparison. The queries see transform and active-state changes at once, without an engine
 * step, while a destroyed object needs one to vanish.
 */
#include "platform/engine/Physics2D.h"

#include <gtest/gtest.h>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

class Physics2DTest : public ::testing::Test {
 protected:
  GameObject& Box(const char* name, Vec3 position, Vec3 scale = Vec3::one(), float angle = 0.0f) {
    GameObject& o = engine.activeScene().CreateObject(name);
    o.transform().localPosition = position;
    o.transform().localScale = scale;
    o.transform().localEulerZ = angle;
    o.AddComponent<BoxCollider2D>();
    return o;
  }
  static const char* NameAt(Vec2 p) {
    const RaycastHit2D hit = Physics2D::Raycast(p, {0, 0});
    return hit ? hit.gameObject()->name().c_str() : "none";
  }
  Engine engine;
};

TEST_F(Physics2DTest, APointQueryAnswersTheBoxUnderThePoint) {
  GameObject& a = Box("a", {0, 0, 0});
  Box("b", {1, 0, 0});
  a.SetTag("GameTile");
  const RaycastHit2D hit = Physics2D::Raycast({0.2f, -0.3f}, {0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject(), &a);
  EXPECT_TRUE(hit.gameObject()->CompareTag("GameTile"));
  EXPECT_EQ(hit.collider->gameObject().GetComponent<BoxCollider2D>(), hit.collider);
  // A box owns its left edge but not its right or top one: `a` ends at x = 0.5, where `b` begins,
  // and `b` no longer holds x = 1.5.
  EXPECT_STREQ(NameAt({0.5f, 0.0f}), "b") << "the shared edge belongs to the right-hand box";
  EXPECT_STREQ(NameAt({1.49f, 0.49f}), "b");
  EXPECT_STREQ(NameAt({1.5f, 0.0f}), "none");
  EXPECT_STREQ(NameAt({0.0f, 0.5f}), "none");
}

TEST_F(Physics2DTest, TheBoxFollowsScaleRotationOffsetAndParents) {
  GameObject& parent = engine.activeScene().CreateObject("parent");
  parent.transform().localPosition = {10, 0, 0};
  GameObject& child = parent.CreateChild("child");
  child.transform().localScale = {4, 1, 1};
  child.transform().localEulerZ = 90.0f;  // now 1 wide and 4 tall
  auto& box = child.AddComponent<BoxCollider2D>();
  // The offset is scaled and turned with the object: 0.25 times 4 is 1, pointing up. The centre is
  // (10, 1), so the box spans x from 9.5 to 10.5 and y from -1 to 3.
  box.offset = {0.25f, 0.0f};  // one world unit up after the turn
  EXPECT_STREQ(NameAt({10.0f, 2.9f}), "child");
  EXPECT_STREQ(NameAt({10.0f, -0.9f}), "child");
  EXPECT_STREQ(NameAt({10.0f, -1.1f}), "none");
  EXPECT_STREQ(NameAt({10.6f, 0.0f}), "none");
}

TEST_F(Physics2DTest, HiddenDisabledAndDestroyedCollidersAreNotHit) {
  GameObject& a = Box("a", {0, 0, 0});
  a.SetActive(false);
  EXPECT_STREQ(NameAt({0, 0}), "none");
  a.SetActive(true);
  a.GetComponent<BoxCollider2D>()->enabled = false;
  EXPECT_STREQ(NameAt({0, 0}), "none");
  a.GetComponent<BoxCollider2D>()->enabled = true;
  Destroy(a);
  engine.Step(1.0f / 30.0f);
  EXPECT_STREQ(NameAt({0, 0}), "none");
}

TEST_F(Physics2DTest, ARayAnswersTheFirstBoxItEnters) {
  Box("near", {3, 0, 0});
  Box("far", {6, 0, 0});
  const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name(), "near");
  // The near box begins at x = 2.5. The direction has length 2, so the distance is in world units
  // and not in multiples of the direction.
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);
  // The limit of 2 ends the ray before the box at 2.5.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

}  // namespace
}  // namespace platform
