/*
 * Derives an outline colour from a fill and the board frame, and applies it to the rim renderer in
 * LateUpdate.
 */
#include "board/PairRim.h"

#include "platform/engine/SpriteRenderer.h"

namespace tonepath {

using platform::Color;

Color RimColour(Color fill, Color board) {
  // Rec. 709 luminance weights: a white frame gives 1, a grey of 38/255 about 0.15.
  const float boardLight = 0.2126f * board.r + 0.7152f * board.g + 0.0722f * board.b;
  if (boardLight > 0.5f) return Color{fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, fill.a};
  const auto lighter = [](float c) { return c + (1.0f - c) * 0.5f; };
  return Color{lighter(fill.r), lighter(fill.g), lighter(fill.b), fill.a};
}

void PairRim::LateUpdate() {
  if (fill == nullptr || rim == nullptr) return;
  // A clear fill (an empty link) keeps its rim clear, and so undrawn.
  rim->color = fill->color.a <= 0.0f ? Color::clear() : RimColour(fill->color, board ? board->color : Color::white());
}

// Points a copy at its own renderers; board stays, as the copies share one frame.
void PairRim::RemapReferences(const platform::CloneMap& map) {
  fill = map.Map(fill);
  rim = map.Map(rim);
}

}  // namespace tonepath
