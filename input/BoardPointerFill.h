#pragma once
// A pointer that moves several cells between two reported positions would skip cells, and the board only
// takes a step to a cell next to the path's end. The fill walks the straight segment between the two
// positions cell by cell, so a fast flick reaches the board as a slow drag over the same cells would.

#include <vector>

#include "input/BoardPointerInput.h"

namespace tonepath {

// One world point inside each board cell that the segment from `from` to `to` crosses, in the order
// crossed, leaving out the cells of `from` and of `to` themselves. Consecutive cells are 4-neighbours:
// where the segment passes exactly through a corner, the cell beside it in x comes first. Cells off the
// board are left out; a segment outside the board, or with a point that is not a number, gives none.
std::vector<platform::Vec2> BoardPointerFill(const BoardPointerGrid& grid, platform::Vec2 from, platform::Vec2 to);

}  // namespace tonepath
