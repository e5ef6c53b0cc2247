#pragma once
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace platform {

struct FontMaterial;

enum class TextAlignment { Left, Center, Right };

// A line (or a wrapped block) of text drawn with DejaVu Sans. The drawn colour is `color` times the
// face colour of the font material, so a theme switches the look of many texts by switching materials.
class Text : public Cloneable<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 48;  // reference pixels
  bool bold = false;
  bool wrap = false;
  // A single line wider than its rectangle is drawn at the largest smaller size that fits its width.
  bool shrinkToFit = false;
  // Drawn inside its rectangle only: a block taller or wider than the rectangle shows its first lines
  // from the rectangle's top (the whole lines that fit), cut at its sides, as a field of text shows the
  // start of a long text.
  bool clipToRect = false;
  TextAlignment alignment = TextAlignment::Center;
  const FontMaterial* fontSharedMaterial = nullptr;

  Color BaseColor() const override;  // color times the material's face colour
};

}  // namespace platform
