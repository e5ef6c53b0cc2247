#pragma once
// A pointer that moves several cells between two reported positions would skip cells, and the board only
// takes a step to a cell next to the path's end. The fill walks the straight segment between the two
// positions cell by cell, so a fast flick reaches the board as a slow drag over the same cells would.

#include <functional>
#include <optional>
#include <vector>

#include "input/BoardPointerInput.h"

namespace tonepath {

// One world point inside each board cell that the segment from `from` to `to` crosses, in the order
// crossed, leaving out the cells of `from` and of `to` themselves. Consecutive cells are 4-neighbours:
// where the segment passes exactly through a corner, the cell beside it in x comes first. Cells off the
// board are left out; a segment outside the board, or with a point that is not a number, gives none.
std::vector<platform::Vec2> BoardPointerFill(const BoardPointerGrid& grid, platform::Vec2 from, platform::Vec2 to);

// The grid of `cells` x `cells` square cells whose corner cells (0, 0) and (cells - 1, cells - 1) have their
// centres at `first` and `last`; none for fewer than two cells, or when `last` is not above and to the
// right of `first`.
std::optional<BoardPointerGrid> BoardPointerGridOfCorners(platform::Vec2 first, platform::Vec2 last, int32_t cells);

// A pointer move while the board is pressed: from the last point fed (`held`) to `point`, each cell in
// between goes to `move` twice, as a slow drag reports a cell more than once (the board ignores the second
// report of a cell, except after the first one cut another colour's path there, when the second is the
// one that enters the cell); then `point` itself. `held` becomes `point`. With no held point or no grid,
// only `point` is fed.
void FeedPointerMove(const std::optional<BoardPointerGrid>& grid, std::optional<platform::Vec2>& held,
                     platform::Vec2 point, const std::function<void(platform::Vec2)>& move);

}  // namespace tonepath
