#pragma once
// The hint of the editor's test mode, which lays every pair of the level under test. The test mode is
// not part of this build yet: the operation does nothing.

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
  platform::GameObject* tContainer = nullptr;

  void UseHelpNow() {}
};

}  // namespace tonepath
