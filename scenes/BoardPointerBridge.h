#pragma once
// Hands the input handler's board pointer calls to the board's stroke input. The input and board libraries
// know nothing of each other; the scene joins them with this.
#include "board/TouchDotsCenter.h"
#include "input/BoardPointerInput.h"
#include "platform/engine/Behaviour.h"

namespace tonepath {

class BoardPointerBridge : public platform::Behaviour, public BoardPointerInput {
 public:
  TouchDotsCenter* touchDotsCenter = nullptr;

  void OnMouseDownNew(platform::Vec2 point) override {
    if (touchDotsCenter != nullptr) touchDotsCenter->OnMouseDownNew(point);
  }
  void OnMouseOverNew(platform::Vec2 point) override {
    if (touchDotsCenter != nullptr) touchDotsCenter->OnMouseOverNew(point);
  }
  void OnMouseUpNew() override {
    if (touchDotsCenter != nullptr) touchDotsCenter->OnMouseUpNew();
  }
  void ResetData() override {
    if (touchDotsCenter != nullptr) touchDotsCenter->ResetData();
  }
};

}  // namespace tonepath
