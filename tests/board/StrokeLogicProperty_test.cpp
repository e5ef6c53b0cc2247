#include <gtest/gtest.h>

#include <random>

#include "board/StrokeLogic.h"
#include "core/GameData.h"
#include "tests/board/BoardModelFixture.h"

namespace tonepath {
namespace {

std::vector<test::Pair> RandomPairs(std::mt19937& rng, int32_t n) {
  std::vector<int32_t> cells(static_cast<std::size_t>(n * n));
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<int32_t>(i);
  std::shuffle(cells.begin(), cells.end(), rng);
  const int32_t pairs = std::uniform_int_distribution<int32_t>(1, std::min(16, n * n / 2))(rng);
  std::vector<test::Pair> result;
  for (int32_t k = 0; k < pairs; ++k)
    result.push_back({CellAt(cells[static_cast<std::size_t>(2 * k)], n), CellAt(cells[static_cast<std::size_t>(2 * k + 1)], n)});
  return result;
}

// Mostly steps to a 4-neighbour, sometimes a diagonal, a jump, the same cell, or a point off the cells.
std::optional<BoardCell> NextPoint(std::mt19937& rng, BoardCell from, int32_t n) {
  const int kind = std::uniform_int_distribution<int>(0, 19)(rng);
  auto any = std::uniform_int_distribution<int32_t>(-1, n);
  if (kind == 0) return std::nullopt;
  if (kind == 1) return BoardCell{any(rng), any(rng)};
  static const BoardCell steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {0, 0}};
  const auto& s = steps[std::uniform_int_distribution<std::size_t>(0, kind < 4 ? 5 : 3)(rng)];
  return BoardCell{from.x + s.x, from.y + s.y};
}

TEST(StrokeLogicPropertyTest, RandomStrokesKeepTheModelConsistent) {
  std::mt19937 rng(20261230);
  int joins = 0;
  int cuts = 0;
  for (int level = 0; level < 60; ++level) {
    const int32_t n = std::uniform_int_distribution<int32_t>(5, 12)(rng);
    const auto pairs = RandomPairs(rng, n);
    auto& model = test::ResetModel(n, pairs);
    StrokeLogic logic;
    for (int strokeNo = 0; strokeNo < 60; ++strokeNo) {
      // Half the strokes start on a dot, so paths actually grow.
      const auto& pair = pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(rng)];
      BoardCell at = strokeNo % 2 ? pair.first : BoardCell{std::uniform_int_distribution<int32_t>(0, n - 1)(rng),
                                                          std::uniform_int_distribution<int32_t>(0, n - 1)(rng)};
      logic.Press(model, at);
      ASSERT_EQ(test::ModelFault(model), "") << "level " << level << " stroke " << strokeNo << " press";
      const int moves = std::uniform_int_distribution<int>(0, 40)(rng);
      for (int m = 0; m < moves; ++m) {
        const auto next = NextPoint(rng, at, n);
        if (next) at = *next;
        for (const auto& e : logic.Move(model, next)) {
          joins += std::holds_alternative<stroke::PairJoined>(e);
          cuts += std::holds_alternative<stroke::CellCleared>(e);
        }
        ASSERT_EQ(test::ModelFault(model), "") << "level " << level << " stroke " << strokeNo << " move " << m;
      }
      logic.Release(model);
      ASSERT_EQ(test::ModelFault(model), "");
      ASSERT_FALSE(model.isHolding);
    }
  }
  // The walk must reach the interesting cases, or the property says little.
  EXPECT_GT(joins, 20);
  EXPECT_GT(cuts, 200);
}

}  // namespace
}  // namespace tonepath
