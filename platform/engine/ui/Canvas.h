#pragma once
#include "platform/engine/Behaviour.h"

namespace platform {

// The root of a user-interface tree. Its rectangle is the reference screen (1080 x 1920 by default,
// y growing upward, origin at the lower left); every widget below it is laid out in those units and
// drawn in screen space above the sprites. Canvases with a higher sortingOrder draw on top.
class Canvas : public Cloneable<Canvas, Behaviour> {
 public:
  float referenceWidth = 1080;
  float referenceHeight = 1920;
  int sortingOrder = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace platform
