#pragma once
// A small pixel canvas for making sprites by code: filled circles, rounded rectangles, bars with round
// ends and plain rectangles, each edge smoothed over one pixel, painted over what is there. Coordinates are
// in pixels from the lower-left corner, y upward, like world space; ToSprite turns the canvas into a Sprite.

#include <functional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace platform {

class SpriteCanvas {
 public:
  SpriteCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void FillCircle(Vec2 centre, float radius, Color32 colour);
  void FillRoundedRect(Rect rect, float cornerRadius, Color32 colour);
  // A bar of the given thickness from a to b, with round ends.
  void FillBar(Vec2 a, Vec2 b, float thickness, Color32 colour);
  // The ring of a rounded rectangle, `thickness` wide inside its edge.
  void StrokeRoundedRect(Rect rect, float cornerRadius, float thickness, Color32 colour);
  // Pixel-aligned rectangle with no smoothing.
  void FillRect(Rect rect, Color32 colour);

  Color32 At(int x, int y) const;  // y from the bottom
  SpritePtr ToSprite(std::string name, float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f}) const;
  // The image ToSprite gives, top row first. A clear pixel next to a shape takes the shape's colour
  // (still clear), so that a smoothly scaled copy does not mix the clear pixels' black into the shape's
  // rim and draw a dark outline.
  std::vector<Color32> ToImage() const;

 private:
  template <class Distance>
  void Paint(Rect area, Color32 colour, Distance distance);
  void Blend(int x, int y, Color32 colour, float coverage);

  int width_;
  int height_;
  std::vector<Color> pixels_;  // bottom row first
};

// A sprite of the canvas's size whose pixels `paint` draws on a fresh canvas the first time they are
// needed (see Sprite); `paint` may run on any thread, so it must touch nothing but the canvas it is given.
// PaintWaitingSprites paints these ahead of need; a sprite made by PaintOnFirstUse waits for its first
// use (one of many alternatives, each too large to paint just in case).
SpritePtr PaintWhenNeeded(std::string name, int width, int height, float pixelsPerUnit, Vec2 pivot,
                          std::function<void(SpriteCanvas&)> paint);
inline SpritePtr PaintWhenNeeded(std::string name, int width, int height, float pixelsPerUnit,
                                 std::function<void(SpriteCanvas&)> paint) {
  return PaintWhenNeeded(std::move(name), width, height, pixelsPerUnit, {0.5f, 0.5f}, std::move(paint));
}
SpritePtr PaintOnFirstUse(std::string name, int width, int height, float pixelsPerUnit,
                          std::function<void(SpriteCanvas&)> paint);

// Paints every PaintWhenNeeded sprite still alive and not painted, oldest first, until asked to stop:
// meant for a worker thread while the window opens, so a screen shown for the first time has its pieces.
void PaintWaitingSprites(const std::stop_token& stop);

}  // namespace platform
