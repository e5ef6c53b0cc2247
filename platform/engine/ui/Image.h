#pragma once
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Graphic.h"

namespace platform {

// A rectangle filled with a sprite (stretched to the rectangle, or fitted when preserveAspect is set),
// or with its plain colour when there is no sprite. fillAmount below 1 draws only the left part,
// which is how a progress bar's fill is drawn.
class Image : public Cloneable<Image, Graphic> {
 public:
  SpritePtr sprite;
  bool preserveAspect = false;
  float fillAmount = 1;
};

}  // namespace platform
