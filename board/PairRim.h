#pragma once
// The rim of a dot or a link: a slightly larger copy of its shape on a child object, drawn under every
// fill (the board view gives links 2 and dots 3; rims stay at 1, with the clear cells), so a path and its
// dots share one outline and a palette colour close to the board's own still stands apart from it. Its
// colour is a shade of the fill's: darker on a light board frame, lighter on a dark one; it follows the fill
// once a frame, whoever coloured it (the board view, a stroke, a hint, a dot's opening fade).

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace platform {
class SpriteRenderer;
}

namespace tonepath {

// The rim's colour for a fill on a board frame of the given colour; the fill's alpha is kept.
platform::Color RimColour(platform::Color fill, platform::Color board);

class PairRim : public platform::Cloneable<PairRim, platform::Behaviour> {
 public:
  const platform::SpriteRenderer* fill = nullptr;   // the dot's or the link's own renderer
  platform::SpriteRenderer* rim = nullptr;          // on this object
  const platform::SpriteRenderer* board = nullptr;  // the board frame, outside the copied objects

  void LateUpdate() override;
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace tonepath
