#pragma once
// The hint of the editor's test mode shows the whole solution: it rebuilds the test board, lays the
// solution of every pair of the level under test with the board's own laying step, and runs the editor's
// win check, which opens the save panel. It counts neither a hint nor a move.

#include "platform/engine/Behaviour.h"

namespace platform {
class GameObject;
}

namespace tonepath {

class LinkDot;
class TouchDotsCenterEditor;

class UseHelpEditor : public platform::Behaviour {
 public:
  // Set in the scene.
  LinkDot* linkDot = nullptr;
  TouchDotsCenterEditor* touchDotsCenterEditor = nullptr;
  platform::GameObject* tContainer = nullptr;  // the board view's container, where the links are found

  void UseHelpNow();
};

}  // namespace tonepath
