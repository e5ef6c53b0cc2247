#pragma once
// Board coordinates: cell (x, y) with 0 <= x, y < n, id x + y * n, y growing upward.

#include <cstdint>

namespace tonepath {

struct BoardCell {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const BoardCell&) const = default;
};

// The four links of a cell, each a bar toward one neighbour.
enum class LinkSide { right, left, up, down };

inline constexpr int32_t CellId(BoardCell cell, int32_t size) { return cell.x + cell.y * size; }
inline constexpr BoardCell CellAt(int32_t id, int32_t size) { return {id % size, id / size}; }

}  // namespace tonepath
