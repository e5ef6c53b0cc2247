/*
 * Checks that BoardPointerFill turns a pointer's jump between two world positions into points in
 * the board cells lying between them. The tests think in cell units: At scales such a point into
 * the grid's world coordinates, and Place turns a resulting point back into its cell and its
 * distance from the cell's edge. A table pins the exact walks of named segments, two more tests
 * cover huge positions and grids without area, and 4000 random segments check the general rules.
 * Meets serves there as an independent geometric answer to whether a segment touches a cell.
 */
#include "input/BoardPointerFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace tonepath {
namespace {

using platform::Vec2;
using Cell = std::pair<int, int>;

// A 5 x 5 board of cells 2 wide and 1 high whose corner sits at (10, 20): the two axes differ, so a mixed
// up axis shows.
const BoardPointerGrid kGrid{{10.0f, 20.0f}, {2.0f, 1.0f}, 5};

// Widening to double keeps the test's own arithmetic far finer than the float points it judges, so
// a failure is not caused by the helper's rounding.
double D(float v) { return static_cast<double>(v); }

// A point given in cell units (cell (x, y) spans x..x+1, y..y+1) as a world point of the grid.
Vec2 At(const BoardPointerGrid& grid, double x, double y) {
  // On kGrid the cell point (0.5, 0.5) becomes (10 + 0.5 * 2, 20 + 0.5 * 1) = (11, 20.5), the
  // centre of cell (0, 0).
  return {static_cast<float>(D(grid.origin.x) + x * D(grid.cellSize.x)),
          static_cast<float>(D(grid.origin.y) + y * D(grid.cellSize.y))};
}

// The cell of a world point and how far it lies inside that cell (in cells, the nearer edge).
struct Placed {
  Cell cell;
  double inset;
};
Placed Place(const BoardPointerGrid& grid, Vec2 p) {
  const double x = (D(p.x) - D(grid.origin.x)) / D(grid.cellSize.x);
  const double y = (D(p.y) - D(grid.origin.y)) / D(grid.cellSize.y);
  // Floor, unlike a plain cast, keeps positions left of or below the board apart from cell 0: x =
  // -0.5 gives cell -1 with fx = 0.5.
  const double fx = x - std::floor(x), fy = y - std::floor(y);
  // The smallest of the four edge distances: 0.5 at a centre, 0 on an edge. The kGrid point (11.5,
  // 20.25) has x = 0.75 and y = 0.25, so it lies in cell (0, 0) with inset 0.25.
  return {{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))}, std::min({fx, 1 - fx, fy, 1 - fy})};
}

std::vector<Cell> Cells(const BoardPointerGrid& grid, const std::vector<Vec2>& points) {
  std::vector<Cell> cells;
  for (Vec2 p : points) cells.push_back(Place(grid, p).cell);
  return cells;
}

TEST(BoardPointerFill, WalksTheCellsBetweenTwoPositions) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    double fromX, fromY, toX, toY;
    // The cells strictly between the two ends, in walking order and on the board only; the cells
    // of both ends are left out. Where the line passes exactly through a corner the walk steps in
    // x first, so (0, 0) to (2, 2) goes by (1, 0), (1, 1), (2, 1). An end lying on a corner
    // belongs to the cell up and right of it, hence (2, 1) is still visited on the way to (2.0,
    // 2.0).
    std::vector<Cell> cells;
  } cases[] = {
      {"same cell", 0.2, 0.2, 0.8, 0.9, {}},
      {"next cell", 0.5, 0.5, 1.5, 0.5, {}},
      {"along a row", 0.5, 0.5, 4.5, 0.5, {{1, 0}, {2, 0}, {3, 0}}},
      {"down a column", 3.5, 4.5, 3.5, 0.5, {{3, 3}, {3, 2}, {3, 1}}},
      {"through two corners", 0.5, 0.5, 2.5, 2.5, {{1, 0}, {1, 1}, {2, 1}}},
      {"through two corners backwards", 2.5, 2.5, 0.5, 0.5, {{1, 2}, {1, 1}, {0, 1}}},
      {"through a corner up and left", 2.5, 0.5, 0.5, 2.5, {{1, 0}, {1, 1}, {0, 1}}},
      {"one cell diagonally", 1.5, 1.5, 2.5, 2.5, {{2, 1}}},
      {"a shallow line", 0.5, 0.5, 4.5, 1.5, {{1, 0}, {2, 0}, {2, 1}, {3, 1}}},
      {"near a corner, not through it", 0.5, 0.5, 1.5, 1.52, {{0, 1}}},
      {"into the board", -3.0, 0.5, 2.5, 0.5, {{0, 0}, {1, 0}}},
      {"out of the board", 0.5, 0.5, 8.0, 0.5, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"across the board", -1.0, 2.5, 6.0, 2.5, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
      {"along the board's edge", -1.0, 0.0, 6.0, 0.0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"beside the board", -1.0, -1.0, 6.0, -1.0, {}},
      {"over a corner of the board only", -1.0, 1.0, 1.0, -1.0, {}},
      {"from far away", -1e4, 2.5, 1e4, 2.5, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
      {"to a corner", 0.5, 0.5, 2.0, 2.0, {{1, 0}, {1, 1}, {2, 1}}},
      {"to a corner backwards", 2.5, 2.5, 1.0, 1.0, {{1, 2}}},
      {"not a number", nan, 0.5, 4.5, 0.5, {}},
      {"infinite", 0.5, 0.5, inf, 0.5, {}},
  };
  for (const auto& c : cases) {
    const std::vector<Vec2> points = BoardPointerFill(kGrid, At(kGrid, c.fromX, c.fromY), At(kGrid, c.toX, c.toY));
    EXPECT_EQ(Cells(kGrid, points), c.cells) << c.name;
    // A point near an edge could slip into the neighbouring cell through float rounding, so the
    // cell alone is not enough to check.
    for (Vec2 p : points) EXPECT_GE(Place(kGrid, p).inset, 0.2) << c.name << ": a point well inside its cell";
  }
}

TEST(BoardPointerFill, APositionOutOfAllMeasureGivesAFewPointsOnTheBoardAtMost) {
  // With cells 2 wide, ends at -1e38 and 1e38 lie 4e38 apart. Each end fits in a float, whose
  // largest value is about 3.4e38, but their difference does not.
  for (const double far : {1e30, 1e38}) {
    const std::vector<Vec2> points = BoardPointerFill(kGrid, At(kGrid, -far, 2.5), At(kGrid, far, 2.5));
    // 9 is 2 * 5 - 1, the longest walk on this board. An empty result passes too; what counts is
    // the bound and staying in row 2.
    EXPECT_LE(points.size(), 9u);
    for (Vec2 p : points) EXPECT_EQ(Place(kGrid, p).cell.second, 2);
  }
}

TEST(BoardPointerFill, NoGridNoPoints) {
  // No cells, a cell width of zero, and a negative cell height: each must give an empty result.
  for (const BoardPointerGrid grid : {BoardPointerGrid{{0, 0}, {1, 1}, 0}, BoardPointerGrid{{0, 0}, {0, 1}, 5},
                                      BoardPointerGrid{{0, 0}, {1, -1}, 5}})
    EXPECT_TRUE(BoardPointerFill(grid, {0.5f, 0.5f}, {4.5f, 4.5f}).empty());
}

// Whether the closed segment a-b meets the closed square of a cell (cell units, with a little slack).
bool Meets(double ax, double ay, double bx, double by, Cell cell) {
  // Lets a segment that runs exactly along an edge or through a corner count as touching in spite
  // of rounding.
  constexpr double slack = 1e-6;
  double t0 = 0, t1 = 1;
  const double p[2] = {ax, ay}, d[2] = {bx - ax, by - ay};
  const double lo[2] = {cell.first - slack, cell.second - slack}, hi[2] = {cell.first + 1 + slack, cell.second + 1 + slack};
  // Narrows the part t0..t1 of the segment that lies within the cell's span, one axis at a time.
  // For (0.5, 0.5) to (2.5, 0.5) and cell (1, 0), x leaves about 0.25..0.75 and y, being constant
  // inside the span, changes nothing. For cell (3, 0), t0 becomes about 1.25 while t1 stays 1, so
  // they do not meet.
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (p[k] < lo[k] || p[k] > hi[k]) return false;
      continue;
    }
    double u = (lo[k] - p[k]) / d[k], v = (hi[k] - p[k]) / d[k];
    // A segment running towards smaller coordinates meets the high side first.
    if (u > v) std::swap(u, v);
    t0 = std::max(t0, u);
    t1 = std::min(t1, v);
  }
  return t0 <= t1;
}

TEST(BoardPointerFill, EverySegmentGivesAFourConnectedWalkOfTheCellsItCrosses) {
  std::mt19937 random(20261230);
  for (int trial = 0; trial < 4000; ++trial) {
    const int n = std::uniform_int_distribution<int>(5, 12)(random);
    const float size = std::uniform_real_distribution<float>(0.3f, 3.0f)(random);
    const BoardPointerGrid grid{{std::uniform_real_distribution<float>(-8, 8)(random), std::uniform_real_distribution<float>(-8, 8)(random)},
                                {size, size},
                                n};
    // Whole cells now and then, so segments also run along edges and through corners.
    std::uniform_real_distribution<double> coordinate(-2.0, n + 2.0);
    // Every fourth trial snaps to halves, for example 1.3 to 2.6 to 3 to 1.5, which gives edges,
    // corners and centres.
    const auto pick = [&] { return trial % 4 == 0 ? std::round(coordinate(random) * 2) / 2 : coordinate(random); };
    const double ax = pick(), ay = pick(), bx = pick(), by = pick();
    const Vec2 from = At(grid, ax, ay), to = At(grid, bx, by);
    const std::vector<Vec2> points = BoardPointerFill(grid, from, to);
    const std::vector<Cell> cells = Cells(grid, points);
    const Cell first = Place(grid, from).cell, last = Place(grid, to).cell;
    const auto onBoard = [&](Cell c) { return c.first >= 0 && c.first < n && c.second >= 0 && c.second < n; };

    // A walk that never turns back crosses at most n columns and n rows, so it has at most 2n - 1
    // cells.
    ASSERT_LE(cells.size(), static_cast<std::size_t>(2 * n - 1)) << trial;
    EXPECT_EQ(std::set<Cell>(cells.begin(), cells.end()).size(), cells.size()) << trial << ": no cell twice";
    std::vector<Cell> walk;
    if (onBoard(first)) walk.push_back(first);
    walk.insert(walk.end(), cells.begin(), cells.end());
    // Both ends may share a cell, which must then stand in the walk once.
    if (onBoard(last) && last != first) walk.push_back(last);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_TRUE(onBoard(cells[i])) << trial;
      EXPECT_NE(cells[i], first) << trial;
      EXPECT_NE(cells[i], last) << trial;
      EXPECT_TRUE(Meets(ax, ay, bx, by, cells[i])) << trial << ": a cell the segment crosses or touches";
      EXPECT_GE(Place(grid, points[i]).inset, 0.2) << trial;
    }
    // A segment between two points on the board never leaves it, so the walk can have no gap. With
    // an end outside, the walk need not start or finish at that end, and the step check is
    // skipped.
    if (onBoard(first) && onBoard(last)) {
      for (std::size_t i = 1; i < walk.size(); ++i)
        EXPECT_EQ(std::abs(walk[i].first - walk[i - 1].first) + std::abs(walk[i].second - walk[i - 1].second), 1)
            << trial << ": step " << i << " of a walk from one cell to the other " << ax << "," << ay << " -> " << bx << "," << by
            << " n " << n << " at " << walk[i - 1].first << "," << walk[i - 1].second << " -> " << walk[i].first << "," << walk[i].second;
    }
  }
}

}  // namespace
}  // namespace tonepath
