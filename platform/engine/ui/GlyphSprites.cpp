/*
 * Makes glyph sprites through one installed maker, and falls back to a transparent square when
 * there is none or it returns null.
 */
#include "platform/engine/ui/GlyphSprites.h"

#include <vector>

#include "platform/engine/Sprite.h"

namespace platform {
namespace {

GlyphSpriteMaker& Maker() {
  // Built on first use, so a maker can be installed even during static initialisation.
  static GlyphSpriteMaker maker;
  return maker;
}

}  // namespace

void InstallGlyphSpriteMaker(GlyphSpriteMaker maker) { Maker() = std::move(maker); }

bool HasGlyphSpriteMaker() { return static_cast<bool>(Maker()); }

SpritePtr MakeGlyphSprite(const std::string& utf8, int pixelSize, bool bold) {
  // A zero or negative size becomes 1.
  const int size = pixelSize > 0 ? pixelSize : 1;
  if (Maker()) {
    if (SpritePtr sprite = Maker()(utf8, size, bold)) return sprite;
  }
  const auto clear = [size] { return std::vector<Color32>(static_cast<size_t>(size * size), Color32{255, 255, 255, 0}); };
  return std::make_shared<const Sprite>("glyph " + utf8, size, size, Sprite::PixelSource(clear));
}

}  // namespace platform
