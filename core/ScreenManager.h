#pragma once
// A panel switcher bound in the scene: opening a panel closes the one open before it, through the
// panels' "Open" and "Close" animation triggers. No game code calls it; the scene wires it to buttons.

#include <string>

#include "platform/engine/Behaviour.h"

namespace platform {
class Animator;
}

namespace tonepath {

class MenuPanel;

class ScreenManager : public platform::Behaviour {
 public:
  platform::Animator* currentPanel = nullptr;
  MenuPanel* currentMenu = nullptr;
  // The trigger names, set when enabled; the animators take triggers by name.
  std::string openTriggerId;
  std::string closeTriggerId;

  void OnEnable() override;

  void OpenPanel(platform::Animator* panel);
  void CloseCurrent();
  void EnableCurrent();
  void DisableCurrent();
};

}  // namespace tonepath
