#pragma once
// The board cell under a world point: a point query of the 2D colliders, answered only by a collider
// tagged "GameTile" whose object carries a TouchDots marker.

#include <optional>

#include "board/BoardCell.h"
#include "input/BoardPointerInput.h"
#include "platform/engine/Math.h"

namespace tonepath {

std::optional<BoardCell> PickBoardCell(platform::Vec2 worldPoint);

class LinkDot;

// Where the cells of the board view's current board lie in the world, from its corner cells; none while no
// board is built.
std::optional<BoardPointerGrid> BoardViewPointerGrid(const LinkDot* linkDot);

}  // namespace tonepath
