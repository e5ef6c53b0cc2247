#pragma once
// Resizes a straight-alpha image (width * height colours, row by row) for drawing at another size. Each
// axis that shrinks averages every source pixel a target pixel covers, weighted by how much of it is
// covered, so a stroke thinner than the shrink factor keeps its weight instead of falling between two
// samples (what breaks glyph icons drawn small). Each axis that grows interpolates linearly. Colours are
// averaged premultiplied by alpha, so clear pixels never darken an edge, and a clear pixel beside the
// shape takes the shape's colour, so a smooth scaling of the result does not darken it either.

#include <vector>

#include "platform/engine/Color.h"

namespace platform {

// An empty image when any size is not positive or `pixels` is not width * height long.
std::vector<Color32> ResizePixels(const std::vector<Color32>& pixels, int width, int height, int newWidth,
                                  int newHeight);

}  // namespace platform
