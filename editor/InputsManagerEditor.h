#pragma once
// The editor's input: its own action maps, the pointer on the drawing grid and the test board, the back
// key on the open panel, and the hold-to-repeat of the slot steppers. The editor's input is not part of
// this build yet: the operations do nothing, and tests drive DragInEditor at world points.

#include "core/GameConst.h"
#include "platform/engine/Behaviour.h"

namespace tonepath {

class DragInEditor;
class LevelEditor;
class TouchDotsCenterEditor;

class InputsManagerEditor : public platform::Behaviour {
 public:
  // Set in the scene.
  DragInEditor* dragInEditor = nullptr;
  LevelEditor* levelEditor = nullptr;
  TouchDotsCenterEditor* touchDotsCenterEditor = nullptr;

  void EnableActionMap(MenuState state) {}
  void DisableActionMap() {}
  void RepeatLoadPositionStep() {}
  void RepeatSavePositionStep() {}
  void UpdateMe() {}

  void LevelLoadPlusButton() {}
  void LevelLoadMinusButton() {}
  void LevelLoadPlusMinusButtonUp() {}
  void LevelSavePlusButton() {}
  void LevelSaveMinusButton() {}
  void LevelSavePlusMinusButtonUp() {}
};

}  // namespace tonepath
