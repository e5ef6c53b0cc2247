#pragma once
// Hands every touchscreen's primary touch to the user interface's event system, so buttons answer a
// finger and (through MouseAsTouch) the mouse: the press becomes PointerDown, moves while pressed
// PointerMove, the lift PointerUp, at the touch's point in canvas units (the reference 1080 x 1920 area).
// It listens through an action map of its own, so a press and lift within one frame still click.

#include <memory>

#include "platform/input/InputActionAsset.h"

namespace platform {

class UiPointerFeed {
 public:
  UiPointerFeed();

 private:
  std::unique_ptr<InputActionAsset> asset_;
  bool pressed_ = false;
};

}  // namespace platform
