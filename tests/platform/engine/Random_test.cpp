/*
 * Checks the bounds of the integer and float ranges over many draws, and that seeding again
 * repeats a sequence.
 */
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Random, IntegerRangeExcludesItsUpperBoundAndCoversTheRest) {
  Random::InitState(1234);
  // One flag for each of the values 3 to 6. The assertions in the loop keep the index inside the
  // array.
  bool seen[4] = {};
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen[v - 3] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed range answers its lower bound.
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, FloatRangeStaysInsideTheClosedRange) {
  Random::InitState(99);
  for (int i = 0; i < 2000; ++i) {
    const float v = Random::Range(-0.5f, 0.5f);
    ASSERT_GE(v, -0.5f);
    ASSERT_LE(v, 0.5f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedGivesTheSameSequence) {
  Random::InitState(7);
  const float a = Random::Range(0.0f, 1.0f);
  const int b = Random::Range(0, 1000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), a);
  EXPECT_EQ(Random::Range(0, 1000), b);
}

}  // namespace
}  // namespace platform
