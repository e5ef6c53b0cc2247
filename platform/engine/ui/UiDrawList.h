#pragma once
// The widgets of every enabled canvas in drawing order (canvases by sorting order, then each tree
// depth first, a parent before its children, children in order), with their rectangles and drawn
// colours. The SDL drawing and the pointer routing both read it, so what is hit is what is seen on top.
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

namespace platform {

class Canvas;
class Graphic;

struct UiDrawItem {
  const Graphic* graphic = nullptr;
  Rect rect;
  float scale = 1;
  Color color;  // colour times tint, alpha times the canvas groups
};

// Canvases register themselves while enabled.
void RegisterCanvas(Canvas* canvas);
void UnregisterCanvas(Canvas* canvas);

// A canvas with a negative sorting order is a backdrop: the backends draw it behind the world's sprites
// (the board stands on the menus' background); the others are drawn over them.
enum class UiLayer { all, backdrop, overSprites };

std::vector<UiDrawItem> CollectUiDrawItems(UiLayer layer = UiLayer::all);

}  // namespace platform
