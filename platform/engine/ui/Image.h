#pragma once
#include <memory>

#include "platform/engine/ui/Graphic.h"

namespace platform {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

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
