/*
 * Describes the editor's sprites as small paint routines and keeps them in one set for the whole
 * process. Flat and Rounded cover the plain shapes, and the dot and the ring have routines of
 * their own. GetEditorSprites builds the set on its first call and returns the same one
 * afterwards, so a sprite pointer taken from it stays shared.
 */
#include "scenes/EditorSprites.h"

#include "platform/engine/SpriteCanvas.h"

namespace tonepath {
namespace {

using platform::Color32;
using platform::Rect;
using platform::SpriteCanvas;
using platform::SpritePtr;
using platform::Vec2;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr float kPixelsPerUnit = 100.0f;

SpritePtr Flat(const char* name, Color32 colour) {
  // Painting may happen after this function has returned, so the routine captures the colour by
  // value.
  return platform::PaintWhenNeeded(name, 8, 8, kPixelsPerUnit,
                                   [colour](SpriteCanvas& c) { c.FillRect(Rect{0, 0, 8, 8}, colour); });
}

SpritePtr Rounded(const char* name, int w, int h, float radius, float pixelsPerUnit = kPixelsPerUnit) {
  return platform::PaintWhenNeeded(name, w, h, pixelsPerUnit, [w, h, radius](SpriteCanvas& c) {
    c.FillRoundedRect(Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, radius, kWhite);
  });
}

EditorSprites Make() {
  EditorSprites s;
  // 128 pixels to the unit: one world unit, which the grid scales to its cell.
  s.gridCell = Rounded("gridCell", 128, 128, 18, 128);
  // Order matters, as later discs cover earlier ones: the white disc of radius 52 leaves an 8
  // pixel dark rim of the one of 60.
  s.gridDot = platform::PaintWhenNeeded("gridDot", 128, 128, 128, [](SpriteCanvas& c) {
    c.FillCircle(Vec2{64, 64}, 60, Color32{0, 0, 0, 90});
    c.FillCircle(Vec2{64, 64}, 52, kWhite);
    c.FillCircle(Vec2{64, 64}, 22, Color32{0, 0, 0, 70});
  });
  s.row1Day = Flat("BGRow1DayMode", Color32{255, 255, 255, 255});
  s.row2Day = Flat("BGRow2DayMode", Color32{250, 248, 244, 255});
  s.row3Day = Flat("BGRow3DayMode", Color32{244, 241, 235, 255});
  s.row1Night = Flat("BGRow1NightMode", Color32{46, 46, 50, 255});
  s.row2Night = Flat("BGRow2NightMode", Color32{40, 40, 44, 255});
  s.row3Night = Flat("BGRow3NightMode", Color32{34, 34, 38, 255});
  s.panelButton = Rounded("panelButton", 190, 90, 45);
  s.field = Rounded("field", 560, 84, 24);
  // A radius of 36 is half of 72, which makes the square a circle.
  s.ring = platform::PaintWhenNeeded("ring", 80, 80, kPixelsPerUnit,
                                     [](SpriteCanvas& c) { c.StrokeRoundedRect(Rect{4, 4, 72, 72}, 36, 5, kWhite); });
  return s;
}

}  // namespace

const EditorSprites& GetEditorSprites() {
  static const EditorSprites sprites = Make();
  return sprites;
}

}  // namespace tonepath
