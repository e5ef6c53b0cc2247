#pragma once
// The board's sprites, painted by code the first time they are drawn (platform::PaintWhenNeeded). Sizes
// are chosen so the board view's geometry lines up: the cell, dot and link sprites share one cell size
// (1 x 1 world unit before scaling); the link is a bar from the cell's centre to the centre of its
// right-hand neighbour (the board view rotates it toward the other three); each grid overlay, scaled by
// its entry of the board view's overlay table, covers exactly the frame and shows the lines between the
// cells of its board.

#include <array>

#include "platform/engine/Sprite.h"

namespace tonepath {

struct BoardSprites {
  platform::SpritePtr cell;
  platform::SpritePtr dot;
  platform::SpritePtr link;
  // The dot and the link grown by a rim on every side, same size and pivot, drawn under them (PairRim).
  platform::SpritePtr dotRim;
  platform::SpritePtr linkRim;
  platform::SpritePtr frame;
  // gridBG4x4Image .. gridBG12x12Image: the overlay named k x k serves the board of k + 1 cells a side.
  std::array<platform::SpritePtr, 9> gridOverlays;
};

inline constexpr float kBoardFrameUnits = 10.0f;  // side of the frame sprite in world units
// In cells, before the dot's own scale: the dot's radius, the link's width, and the rim around both.
inline constexpr float kDotRadius = 0.4f;
inline constexpr float kLinkWidth = 0.36f;
inline constexpr float kRimWidth = 0.05f;

// The overlay scale of the board view's table for a board of n cells a side, 1 for sizes outside it.
float GridOverlayScale(int cellsPerSide);

platform::SpritePtr MakeGridOverlay(int cellsPerSide);
const BoardSprites& GetBoardSprites();  // made on first use, then shared

}  // namespace tonepath
