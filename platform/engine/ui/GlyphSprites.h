#pragma once
// Sprites made from font glyphs (icons such as a house, a star or a sun), white with the glyph's coverage
// as alpha, so an image's colour tints them. The backend that has a font renderer installs the maker;
// without one (the headless backend draws nothing) every glyph sprite is a transparent square of the
// asked size, so scenes build the same everywhere.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

using GlyphSpriteMaker = std::function<SpritePtr(const std::string& utf8, int pixelSize, bool bold)>;

void InstallGlyphSpriteMaker(GlyphSpriteMaker maker);
bool HasGlyphSpriteMaker();
// A square sprite of pixelSize x pixelSize with the glyph centred in it.
SpritePtr MakeGlyphSprite(const std::string& utf8, int pixelSize, bool bold = false);

}  // namespace platform
