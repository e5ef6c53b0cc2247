#include "scenes/MenuSprites.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/SpriteCanvas.h"
#include "platform/engine/ui/GlyphSprites.h"

namespace tonepath {
namespace {

using platform::Color32;
using platform::Rect;
using platform::SpriteCanvas;
using platform::SpritePtr;
using platform::Vec2;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr float kPixelsPerUnit = 100.0f;

SpritePtr RoundRect(const char* name, int w, int h, float radius, Color32 colour) {
  return platform::PaintWhenNeeded(name, w, h, kPixelsPerUnit, [w, h, radius, colour](SpriteCanvas& c) {
    c.FillRoundedRect(Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, radius, colour);
  });
}

// A bar whose rounded corners are only on one side: a rounded rectangle taller than the sprite, cut.
SpritePtr Bar(const char* name, int w, int h, float radius, bool roundTop, Color32 colour) {
  return platform::PaintWhenNeeded(name, w, h, kPixelsPerUnit, [w, h, radius, roundTop, colour](SpriteCanvas& c) {
    const float fh = static_cast<float>(h);
    c.FillRoundedRect(Rect{0, roundTop ? -radius : 0, static_cast<float>(w), fh + radius}, radius, colour);
  });
}

// The same pixels with every colour replaced by `colour`, alpha multiplied.
SpritePtr Tinted(const SpritePtr& source, Color32 colour, const std::string& name) {
  auto tint = [source, colour] {
    std::vector<Color32> pixels = source->pixels();
    for (Color32& p : pixels) {
      p = Color32{colour.r, colour.g, colour.b, static_cast<std::uint8_t>(p.a * colour.a / 255)};
    }
    return pixels;
  };
  return std::make_shared<const platform::Sprite>(name, source->width(), source->height(),
                                                  platform::Sprite::PixelSource(tint), kPixelsPerUnit);
}

// A glyph with a diagonal bar struck through it (the switched-off form of an icon).
SpritePtr StruckThrough(const SpritePtr& source, const std::string& name) {
  const int w = source->width();
  const int h = source->height();
  auto strike = [source, w, h] {
    std::vector<Color32> pixels = source->pixels();
    const float thickness = static_cast<float>(w) * 0.08f;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Distance to the line from the upper left to the lower right corner (image rows run downward).
        const float d = std::fabs(static_cast<float>(x) - static_cast<float>(y)) / std::sqrt(2.0f);
        const float inset = static_cast<float>(w) * 0.12f;
        const float fx = static_cast<float>(x);
        if (d < thickness && fx > inset && fx < static_cast<float>(w) - inset) pixels[static_cast<size_t>(y * w + x)] = kWhite;
      }
    }
    return pixels;
  };
  return std::make_shared<const platform::Sprite>(name, w, h, platform::Sprite::PixelSource(strike), kPixelsPerUnit);
}

SpritePtr Glyph(const char* utf8, int size = 128, bool bold = false) {
  return platform::MakeGlyphSprite(utf8, size, bold);
}

SpritePtr Padlock(Color32 colour) {
  return platform::PaintWhenNeeded("lock", 96, 96, kPixelsPerUnit, [colour](SpriteCanvas& c) {
    c.StrokeRoundedRect(Rect{26, 44, 44, 48}, 22, 9, colour);  // the shackle
    c.FillRoundedRect(Rect{16, 6, 64, 50}, 10, colour);         // the body
  });
}

// Leaving: an arrow out through the open side of a door frame.
SpritePtr ExitDoor() {
  return platform::PaintWhenNeeded("exit", 128, 128, kPixelsPerUnit, [](SpriteCanvas& c) {
    constexpr float kLine = 12;
    const Vec2 frame[] = {{74, 40}, {74, 16}, {22, 16}, {22, 112}, {74, 112}, {74, 88}};
    for (std::size_t i = 0; i + 1 < std::size(frame); ++i) c.FillBar(frame[i], frame[i + 1], kLine, kWhite);
    c.FillBar(Vec2{50, 64}, Vec2{112, 64}, kLine, kWhite);
    c.FillBar(Vec2{112, 64}, Vec2{92, 84}, kLine, kWhite);
    c.FillBar(Vec2{112, 64}, Vec2{92, 44}, kLine, kWhite);
  });
}

SpritePtr Stripe(const char* name, Color32 colour) {
  return platform::PaintWhenNeeded(name, 100, 18, kPixelsPerUnit,
                                   [colour](SpriteCanvas& c) { c.FillBar(Vec2{9, 9}, Vec2{91, 9}, 14, colour); });
}

// A hint dot; with a ring of another colour when `ring` is opaque.
SpritePtr Dot(const char* name, Color32 colour, Color32 ring = Color32{0, 0, 0, 0}) {
  return platform::PaintWhenNeeded(name, 32, 32, kPixelsPerUnit, [colour, ring](SpriteCanvas& c) {
    c.FillCircle(Vec2{16, 16}, 14, ring.a > 0 ? ring : colour);
    if (ring.a > 0) c.FillCircle(Vec2{16, 16}, 8, colour);
  });
}

// The logo: a coloured path joining two dots through a bend, in the palette's first colours.
SpritePtr Logo(const char* name, Color32 ink) {
  return platform::PaintWhenNeeded(name, 360, 200, kPixelsPerUnit, [ink](SpriteCanvas& c) {
    const Color32 red{230, 80, 70, 255}, blue{60, 130, 220, 255}, green{80, 180, 100, 255};
    c.FillBar(Vec2{60, 60}, Vec2{180, 60}, 34, red);
    c.FillBar(Vec2{180, 60}, Vec2{180, 140}, 34, red);
    c.FillCircle(Vec2{60, 60}, 34, red);
    c.FillCircle(Vec2{180, 140}, 34, red);
    c.FillBar(Vec2{240, 140}, Vec2{300, 140}, 34, blue);
    c.FillBar(Vec2{300, 140}, Vec2{300, 60}, 34, blue);
    c.FillCircle(Vec2{240, 140}, 34, blue);
    c.FillCircle(Vec2{300, 60}, 34, blue);
    c.FillCircle(Vec2{240, 60}, 20, green);
    c.StrokeRoundedRect(Rect{4, 4, 352, 192}, 40, 6, ink);
  });
}

// A dark body, so the light level numbers stand out on the pale day background, with a light rim that
// keeps the button's edge visible on the dark night background.
SpritePtr LevelButton() {
  return platform::PaintWhenNeeded("levelButton", 120, 120, kPixelsPerUnit, [](SpriteCanvas& c) {
    c.FillRoundedRect(Rect{0, 0, 120, 120}, 28, Color32{36, 36, 36, 255});
    c.StrokeRoundedRect(Rect{2, 2, 116, 116}, 26, 5, kWhite);
  });
}

// The button's body is drawn at the theme's half-transparent tint, so by day the pale background shows
// through it; this opaque face keeps the light number on dark in both themes.
SpritePtr LevelButtonPlate() {
  return platform::PaintWhenNeeded("levelButtonPlate", 120, 120, kPixelsPerUnit, [](SpriteCanvas& c) {
    c.FillRoundedRect(Rect{0, 0, 120, 120}, 24, Color32{36, 36, 36, 255});
  });
}

MenuSprites Make() {
  MenuSprites s;
  s.wideButton = RoundRect("wideButton", 900, 150, 75, kWhite);
  s.smallButton = RoundRect("smallButton", 260, 110, 55, kWhite);
  s.roundButton = RoundRect("roundButton", 170, 170, 85, kWhite);
  s.switchTrack = RoundRect("switchTrack", 220, 110, 55, kWhite);
  s.levelButton = LevelButton();
  s.levelButtonPlate = LevelButtonPlate();
  // White: the theme colours them like the bars, so the buttons they hold stand out as on the docks.
  s.card = RoundRect("card", 960, 1000, 60, kWhite);
  s.dialogCard = RoundRect("dialogCard", 960, 560, 60, kWhite);
  s.bottomRowWhite = Bar("bottomRowWhite", 1080, 260, 70, true, Color32{255, 255, 255, 255});
  s.bottomRowBlack = Bar("bottomRowBlack", 1080, 260, 70, true, Color32{46, 46, 50, 255});
  s.lowRowWhite = Bar("lowRowWhite", 1080, 440, 70, false, Color32{255, 255, 255, 255});
  s.lowRowBlack = Bar("lowRowBlack", 1080, 440, 70, false, Color32{46, 46, 50, 255});
  s.deepWhite = RoundRect("deepWhite", 8, 8, 0, Color32{238, 235, 229, 255});
  s.deepBlack = RoundRect("deepBlack", 8, 8, 0, Color32{24, 24, 27, 255});
  s.coverUpWhite = RoundRect("coverUpWhite", 8, 8, 0, Color32{225, 221, 212, 255});
  s.coverUpBlack = RoundRect("coverUpBlack", 8, 8, 0, Color32{60, 60, 66, 255});

  s.home = Glyph("\u2302");
  s.restart = Glyph("\u21BB");
  s.hint = Glyph("?", 128, true);
  s.next = Glyph("\u25B6");
  s.back = Glyph("\u2B05");
  s.levels = Glyph("\u25A6");
  s.settings = Glyph("\u2699");
  s.exit = ExitDoor();
  s.editor = Glyph("\u270E");
  s.check = Glyph("\u2713", 128, true);
  s.cross = Glyph("\u2717", 128, true);
  s.soundOn = Glyph("\u266B");
  s.soundOff = StruckThrough(s.soundOn, "soundOff");
  s.simpleOn = Glyph("\u266A");
  s.simpleOff = StruckThrough(s.simpleOn, "simpleOff");
  s.day = Glyph("\u2600");
  s.night = Glyph("\u263E");
  s.sparkle = Glyph("\u2726");
  s.badge = RoundRect("badge", 140, 140, 70, kWhite);
  s.fullscreen = Glyph("\u25A3");
  s.clean = Glyph("\u232B");
  s.screenCover = std::make_shared<const platform::Sprite>("screenCover", 8, 8, std::vector<Color32>(64, kWhite), 0.25f);

  const SpritePtr star = Glyph("\u2605", 256);
  s.starGold = Tinted(star, Color32{255, 196, 46, 255}, "starGold");
  s.starSilver = Tinted(star, Color32{190, 198, 210, 255}, "starSilver");
  s.starBronze = Tinted(star, Color32{205, 127, 60, 255}, "starBronze");
  s.stripeWhite = Stripe("stripeWhite", Color32{250, 250, 250, 255});
  s.stripeBronze = Stripe("stripeBronze", Color32{205, 127, 60, 255});
  s.stripeSilver = Stripe("stripeSilver", Color32{170, 178, 192, 255});
  s.stripeGold = Stripe("stripeGold", Color32{245, 184, 30, 255});
  // The level buttons' face is dark in both themes: the day dot keeps its dark heart inside a light ring.
  s.dotBlack = Dot("dotBlack", Color32{53, 53, 53, 255}, Color32{235, 235, 235, 255});
  s.dotWhite = Dot("dotWhite", Color32{235, 235, 235, 255});
  s.lock = Padlock(kWhite);
  const SpritePtr grid = Glyph("\u25A6");
  const SpritePtr trans = Glyph("\u25A1");
  s.fieldGridDay = Tinted(grid, Color32{53, 53, 53, 255}, "fieldGridDay");
  s.fieldTransDay = Tinted(trans, Color32{53, 53, 53, 255}, "fieldTransDay");
  s.fieldGridNight = Tinted(grid, Color32{219, 219, 219, 255}, "fieldGridNight");
  s.fieldTransNight = Tinted(trans, Color32{219, 219, 219, 255}, "fieldTransNight");
  s.logoDay = Logo("logoDay", Color32{53, 53, 53, 255});
  s.logoNight = Logo("logoNight", Color32{219, 219, 219, 255});
  return s;
}

}  // namespace

const MenuSprites& GetMenuSprites() {
  static MenuSprites sprites = Make();
  static bool madeWithGlyphs = platform::HasGlyphSpriteMaker();
  if (!madeWithGlyphs && platform::HasGlyphSpriteMaker()) {
    sprites = Make();
    madeWithGlyphs = true;
  }
  return sprites;
}

}  // namespace tonepath
