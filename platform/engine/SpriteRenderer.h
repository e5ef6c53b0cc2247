#pragma once
// Draws a Sprite at its object's place in world space. The backend draws every enabled renderer whose
// object is active in a scene, by ascending `sortingOrder` and, within one order, in the order the
// renderers were made; `color` multiplies the sprite's pixels. `VisibleInDrawOrder` is that list, so the
// window and the offscreen pixel tests draw exactly the same things.

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace platform {

class SpriteRenderer : public Cloneable<SpriteRenderer, Component> {
 public:
  SpriteRenderer();
  SpriteRenderer(const SpriteRenderer& other);
  ~SpriteRenderer() override;

  SpritePtr sprite;
  Color color = Color::white();
  bool enabled = true;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  // The sprite's rectangle through the object's transform, as a world-space box; empty without a sprite.
  Rect bounds() const;
  bool visible() const;

  static std::vector<const SpriteRenderer*> VisibleInDrawOrder();

 private:
  long serial_;
};

}  // namespace platform
