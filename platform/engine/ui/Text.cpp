/*
 * Multiplies a text's colour, alpha included, by its material's face colour; without a material
 * the colour stands alone.
 */
#include "platform/engine/ui/Text.h"

#include "platform/engine/ui/FontMaterial.h"

namespace platform {

Color Text::BaseColor() const {
  if (fontSharedMaterial == nullptr) return color;
  const Color& f = fontSharedMaterial->faceColor;
  return Color{color.r * f.r, color.g * f.g, color.b * f.b, color.a * f.a};
}

}  // namespace platform
