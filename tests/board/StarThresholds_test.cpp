/*
 * Checks the move limits for three, two and one stars by pair count, then the stars that moves
 * earn against them.
 */
#include "board/StarThresholds.h"

#include <gtest/gtest.h>

namespace tonepath {
namespace {

TEST(StarThresholdsTest, ByNumberOfPairs) {
  struct Case {
    int32_t pairs;
    StarThresholds expected;
  };
  // Zero pairs count as one. From six pairs the second limit pulls away from the first, 6 to 8,
  // while the third stays one above the second.
  const Case cases[] = {{0, {1, 2, 3}},  {1, {1, 2, 3}},  {2, {2, 3, 4}},    {3, {3, 4, 5}},   {4, {4, 5, 6}},
                        {5, {5, 6, 7}},  {6, {6, 8, 9}},  {7, {7, 9, 10}},   {12, {12, 17, 18}}, {16, {16, 23, 24}}};
  for (const auto& c : cases) EXPECT_EQ(ComputeStarThresholds(c.pairs), c.expected) << c.pairs << " pairs";
}

TEST(StarThresholdsTest, StarsForMoves) {
  const auto five = ComputeStarThresholds(5);
  EXPECT_EQ(StarsFor(5, five), 3);
  EXPECT_EQ(StarsFor(6, five), 2);
  EXPECT_EQ(StarsFor(7, five), 1);
  const auto two = ComputeStarThresholds(2);
  EXPECT_EQ(StarsFor(2, two), 3);
  EXPECT_EQ(StarsFor(3, two), 2);
  EXPECT_EQ(StarsFor(4, two), 1);
}

}  // namespace
}  // namespace tonepath
