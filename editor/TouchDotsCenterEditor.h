#pragma once
// The board input of the editor's test mode: the three pointer operations on the test board, the clearing
// of its stroke state before a test board is built, and the editor's own win check. The test mode is not
// part of this build yet, so the operations other than ResetData do nothing.

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace tonepath {

class LevelEditor;
class LinkDot;

class TouchDotsCenterEditor : public platform::Behaviour {
 public:
  // Set in the scene.
  LevelEditor* levelEditor = nullptr;
  LinkDot* linkDot = nullptr;

  bool strokeCounted = false;

  void OnMouseDownNew(platform::Vec2 point) {}
  void OnMouseOverNew(platform::Vec2 point) {}
  void OnMouseUpNew(platform::Vec2 point) {}
  void ResetData() { strokeCounted = false; }
  void CheckWin() {}
};

}  // namespace tonepath
