#include "input/BoardPointerFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace tonepath {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A point fed for a cell keeps this far (in cells) from the cell's edges, so the board's picking finds
// that cell and no neighbour, even where the segment only grazes the cell or passes through its corner.
constexpr double kInset = 0.25;

}  // namespace

std::vector<platform::Vec2> BoardPointerFill(const BoardPointerGrid& grid, platform::Vec2 from, platform::Vec2 to) {
  std::vector<platform::Vec2> points;
  const int n = grid.cells;
  if (n <= 0 || !(grid.cellSize.x > 0.0f) || !(grid.cellSize.y > 0.0f)) return points;

  // In cell units: cell (x, y) is the unit square at (x, y).
  const std::array<double, 2> origin{grid.origin.x, grid.origin.y};
  const std::array<double, 2> size{grid.cellSize.x, grid.cellSize.y};
  const std::array<double, 2> start{(static_cast<double>(from.x) - origin[0]) / size[0],
                                    (static_cast<double>(from.y) - origin[1]) / size[1]};
  const std::array<double, 2> end{(static_cast<double>(to.x) - origin[0]) / size[0],
                                  (static_cast<double>(to.y) - origin[1]) / size[1]};
  if (!std::isfinite(start[0]) || !std::isfinite(start[1]) || !std::isfinite(end[0]) || !std::isfinite(end[1])) return points;
  const std::array<double, 2> delta{end[0] - start[0], end[1] - start[1]};
  const std::array<double, 2> first{std::floor(start[0]), std::floor(start[1])};
  const std::array<double, 2> last{std::floor(end[0]), std::floor(end[1])};
  if (first == last) return points;

  // The part of the segment over the board, as parameters t0 < t1 of start + t * delta.
  double t0 = 0.0;
  double t1 = 1.0;
  for (std::size_t axis = 0; axis < 2; ++axis) {
    if (delta[axis] == 0.0) {
      if (start[axis] < 0.0 || start[axis] > n) return points;
      continue;
    }
    double enter = (0.0 - start[axis]) / delta[axis];
    double leave = (n - start[axis]) / delta[axis];
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
  }
  if (!(t0 < t1)) return points;

  // Cell by cell: each step crosses the nearer of the next vertical and horizontal cell edges.
  std::array<int, 2> cell{};
  std::array<int, 2> step{};
  std::array<double, 2> nextEdge{};
  // The parameter where the segment leaves the current cell across its edge on `axis`.
  const auto edgeAhead = [&](std::size_t axis) {
    if (step[axis] == 0) return kInfinity;
    const double edge = step[axis] > 0 ? cell[axis] + 1.0 : cell[axis];
    return (edge - start[axis]) / delta[axis];
  };
  for (std::size_t axis = 0; axis < 2; ++axis) {
    const double entry = start[axis] + delta[axis] * t0;
    cell[axis] = std::clamp(static_cast<int>(std::floor(entry)), 0, n - 1);
    step[axis] = delta[axis] > 0.0 ? 1 : delta[axis] < 0.0 ? -1 : 0;
    nextEdge[axis] = edgeAhead(axis);
  }

  double enteredAt = t0;
  // A straight segment crosses at most 2n - 1 cells of the board; the bound only guards rounding.
  for (int visited = 0; visited < 2 * n + 1; ++visited) {
    const double leftAt = std::min({nextEdge[0], nextEdge[1], t1});
    const std::array<double, 2> here{static_cast<double>(cell[0]), static_cast<double>(cell[1])};
    if (here != first && here != last) {
      const double t = (enteredAt + leftAt) / 2.0;
      const double x = std::clamp(start[0] + delta[0] * t, here[0] + kInset, here[0] + 1.0 - kInset);
      const double y = std::clamp(start[1] + delta[1] * t, here[1] + kInset, here[1] + 1.0 - kInset);
      points.push_back({static_cast<float>(origin[0] + x * size[0]), static_cast<float>(origin[1] + y * size[1])});
    }
    if (here == last) break;
    // An edge at the very end still counts: a position exactly on a corner or an edge lies in the cell
    // above and to the right of it, and the walk reaches that cell by single steps.
    const std::size_t axis = nextEdge[0] <= nextEdge[1] ? 0 : 1;
    if (nextEdge[axis] > t1) break;
    cell[axis] += step[axis];
    if (cell[axis] < 0 || cell[axis] >= n) break;
    enteredAt = nextEdge[axis];
    nextEdge[axis] = edgeAhead(axis);
  }
  return points;
}

std::optional<BoardPointerGrid> BoardPointerGridOfCorners(platform::Vec2 first, platform::Vec2 last, int32_t cells) {
  if (cells < 2) return std::nullopt;
  const platform::Vec2 cellSize = (last - first) / static_cast<float>(cells - 1);
  if (!(cellSize.x > 0.0f) || !(cellSize.y > 0.0f)) return std::nullopt;
  return BoardPointerGrid{first - cellSize * 0.5f, cellSize, cells};
}

void FeedPointerMove(const std::optional<BoardPointerGrid>& grid, std::optional<platform::Vec2>& held,
                     platform::Vec2 point, const std::function<void(platform::Vec2)>& move) {
  if (held) {
    if (grid) {
      for (const platform::Vec2 between : BoardPointerFill(*grid, *held, point)) {
        move(between);
        move(between);
      }
    }
    held = point;
  }
  move(point);
}

}  // namespace tonepath
