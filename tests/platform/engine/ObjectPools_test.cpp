/*
 * Checks a pool that keeps a list of copies per template and hands out the first free one in list
 * order. A hidden copy counts as free and a shown one as in use, so users give a copy back simply
 * by hiding it. When a take finds no free copy, or first meets a destroyed one, it appends a new
 * copy, provided the pool may grow. The tests compare slot positions and counts to tell reuse from
 * growth, and step the engine where a destroy has to be carried out.
 */
#include "platform/engine/ObjectPools.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class ObjectPoolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = &engine.activeScene().CreateObject("parent");
    templ = &engine.activeScene().CreateObject("cell");
    // The template's scale differs from one, so a copy with scale one proves that the owner's
    // set-up callback ran.
    templ->transform().localScale = Vec3(2, 3, 1);
    // The pools are replaced here and not initialised in place, because the parent object has to
    // exist first.
    pools = ObjectPools({.parent = parent, .setUp = [](GameObject& c) { c.transform().localScale = Vec3::one(); }});
  }
  // Takes and shows, as a user of the pool does.
  GameObject* Use() {
    GameObject* copy = pools.TakeFromPool(*templ);
    // Showing the copy is what marks its slot as in use. The check is needed because a pool that
    // may not grow can answer null.
    if (copy) copy->SetActive(true);
    return copy;
  }

  Engine engine;
  GameObject* parent = nullptr;
  GameObject* templ = nullptr;
  ObjectPools pools;
};

TEST_F(ObjectPoolsTest, ANewTemplateGetsAListAndOneHiddenCopyUnderTheParent) {
  GameObject* copy = pools.TakeFromPool(*templ);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->name(), "cell");
  EXPECT_EQ(copy->transform().localScale, Vec3::one()) << "the owner's extra set-up";
  EXPECT_EQ(pools.SlotCount(*templ), 1u);
}

TEST_F(ObjectPoolsTest, TakesFreeCopiesInCreationOrderAndGrowsWhenAllAreInUse) {
  pools.CreatePool(*templ, 3);
  std::vector<GameObject*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(Use());
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(taken[i], pools.SlotAt(*templ, i));
  // All three slots are in use, so this take grows the list to four and the new copy lands at
  // index 3.
  GameObject* extra = Use();
  EXPECT_EQ(pools.SlotCount(*templ), 4u);
  EXPECT_EQ(extra, pools.SlotAt(*templ, 3));

  taken[1]->SetActive(false);  // given back by hiding it
  EXPECT_EQ(pools.TakeFromPool(*templ), taken[1]);
}

TEST_F(ObjectPoolsTest, ABuildAfterResetPoolReusesTheSameCopiesAndMakesNone) {
  std::vector<GameObject*> first;
  for (int i = 0; i < 10; ++i) first.push_back(Use());
  const long made = pools.copiesMade();
  // A reset hides the copies but keeps the list, so the next ten takes walk the same slots in the
  // same order and the count of copies made stands still.
  pools.ResetPool();
  for (GameObject* c : first) EXPECT_FALSE(c->activeSelf());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Use(), first[static_cast<std::size_t>(i)]);
  EXPECT_EQ(pools.copiesMade(), made);
}

TEST_F(ObjectPoolsTest, CleanPoolForgetsCopiesInUseWithoutTouchingThem) {
  GameObject* inUse = Use();
  // Cleaning one template's pool drops its list and leaves the copies alive and shown. From then
  // on they belong to whoever holds them.
  pools.CleanPool(*templ);
  EXPECT_TRUE(inUse->activeSelf());
  EXPECT_EQ(pools.SlotCount(*templ), 0u);
  GameObject* next = pools.TakeFromPool(*templ);
  EXPECT_NE(next, inUse);
  pools.ResetPool();
  EXPECT_TRUE(inUse->activeSelf()) << "no pool operation reaches a forgotten copy";
}

TEST_F(ObjectPoolsTest, ADestroyedSlotBeforeAFreeOneMakesANewCopy) {
  pools.CreatePool(*templ, 3);
  // Slot 0 has to be in use, or the take below would answer it and never reach the destroyed slot.
  Use();  // slot 0 in use
  GameObject* third = pools.SlotAt(*templ, 2);
  Destroy(*pools.SlotAt(*templ, 1));
  engine.Step(kFrame);
  ASSERT_EQ(pools.SlotAt(*templ, 1), nullptr);
  ASSERT_FALSE(third->activeSelf());

  // The search stops at the destroyed slot 1 and makes a new copy, even though slot 2 is free. The
  // list grows from three to four.
  GameObject* copy = pools.TakeFromPool(*templ);
  EXPECT_NE(copy, third);
  EXPECT_EQ(pools.SlotCount(*templ), 4u);
  EXPECT_EQ(copy, pools.SlotAt(*templ, 3));
}

TEST_F(ObjectPoolsTest, CopiesGivenBackInAnyOrderAreTakenFirstToLast) {
  std::vector<GameObject*> taken;
  for (int i = 0; i < 6; ++i) taken.push_back(Use());
  taken[4]->SetActive(false);
  taken[1]->SetActive(false);
  // Copy 4 was hidden before copy 1, yet copy 1 is answered: the lowest free slot wins, not the
  // one given back first. The same rule puts copy 0 ahead of copy 4 below.
  EXPECT_EQ(Use(), taken[1]);
  taken[0]->SetActive(false);
  EXPECT_EQ(Use(), taken[0]);
  EXPECT_EQ(Use(), taken[4]);
  GameObject* grown = Use();
  EXPECT_EQ(grown, pools.SlotAt(*templ, 6)) << "all in use again: the pool grows";
  EXPECT_EQ(pools.SlotCount(*templ), 7u);
}

// A Destroy takes effect at the end of the frame; the pool must not answer such a copy in between, nor
// one it would reach only past it.
TEST_F(ObjectPoolsTest, ACopyBeingDestroyedThisFrameCountsAsDestroyed) {
  struct Case {
    const char* what;
    bool destroyParentOfPool;
  };
  for (const Case& c : {Case{"the copy itself", false}, Case{"the parent of every copy", true}}) {
    SCOPED_TRACE(c.what);
    ObjectPools local({.parent = &engine.activeScene().CreateObject("local"), .setUp = {}});
    local.CreatePool(*templ, 3);
    GameObject* first = local.SlotAt(*templ, 0);
    // Destroying the pool's parent dooms the copies under it as well, so a slot has to look at its
    // copy's ancestors and not just at the copy.
    Destroy(c.destroyParentOfPool ? *first->parent() : *first);
    // No frame has ended, so the object still exists, yet the slot already reads as empty.
    EXPECT_EQ(local.SlotAt(*templ, 0), nullptr);
    GameObject* copy = local.TakeFromPool(*templ);
    EXPECT_EQ(local.SlotCount(*templ), 4u) << "a new copy, not the free one behind the destroyed slot";
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, local.SlotAt(*templ, 1));
    // The pending destroy is carried out before the next case builds its own parent and pool.
    engine.Step(kFrame);
  }
}

TEST_F(ObjectPoolsTest, ACopyMovedUnderAParentBeingDestroyedIsNotAnswered) {
  pools.CreatePool(*templ, 2);
  GameObject& doomed = engine.activeScene().CreateObject("doomed");
  // The copy leaves the pool's parent but keeps its slot, so the pool has to judge it by the
  // parent it has now.
  pools.SlotAt(*templ, 0)->SetParent(&doomed, false);
  Destroy(doomed);
  GameObject* copy = pools.TakeFromPool(*templ);
  EXPECT_EQ(pools.SlotCount(*templ), 3u);
  EXPECT_EQ(copy, pools.SlotAt(*templ, 2));
}

TEST_F(ObjectPoolsTest, AForgottenCopyHiddenLaterDoesNotComeBack) {
  GameObject* forgotten = Use();
  pools.CleanPool(*templ);
  GameObject* fresh = Use();
  // A hidden copy looks free, so it would be answered next if any list still held it. The final
  // count of two covers `fresh` and `next` alone.
  forgotten->SetActive(false);
  GameObject* next = Use();
  EXPECT_NE(next, forgotten);
  EXPECT_NE(next, fresh);
  EXPECT_EQ(pools.SlotCount(*templ), 2u);
}

TEST_F(ObjectPoolsTest, APoolThatMayNotGrowAnswersNoneWhenFull) {
  pools.poolCanGrow = false;
  // A template without a list gets nothing when growing is off. CreatePool is still allowed to
  // make copies, so the take after it succeeds once.
  EXPECT_EQ(pools.TakeFromPool(*templ), nullptr);
  pools.CreatePool(*templ, 1);
  EXPECT_NE(Use(), nullptr);
  EXPECT_EQ(pools.TakeFromPool(*templ), nullptr);
}

TEST_F(ObjectPoolsTest, TrimAndCleanAllDestroyCopies) {
  pools.CreatePool(*templ, 4);
  for (int i = 0; i < 4; ++i) Use();
  // Trimming to two destroys slots 2 and 3 and hides the two it keeps, although all four were in
  // use. The destroyed slots stay in the list as empty ones.
  pools.TrimPool(*templ, 2);
  engine.Step(kFrame);
  EXPECT_EQ(pools.SlotCount(*templ), 4u) << "the list keeps its length";
  ASSERT_NE(pools.SlotAt(*templ, 1), nullptr);
  EXPECT_FALSE(pools.SlotAt(*templ, 1)->activeSelf());
  EXPECT_EQ(pools.SlotAt(*templ, 2), nullptr);
  EXPECT_EQ(parent->childCount(), 2);

  // Unlike CleanPool, this destroys the copies too, so the parent is left without children after
  // the step.
  pools.CleanAllPools();
  engine.Step(kFrame);
  EXPECT_EQ(pools.SlotCount(*templ), 0u);
  EXPECT_EQ(parent->childCount(), 0);
}

}  // namespace
}  // namespace platform
