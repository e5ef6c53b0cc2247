#pragma once
// Small components placed on menu objects. `Menu`, `MenuTop` and `PlayMenu` share one behaviour: at
// creation they lock their canvas group and park their rectangle 1100 units above its resting place
// until an animation brings it in; switched off, they lock the group again.
#include "core/MenuPanel.h"
#include "platform/engine/Behaviour.h"

namespace platform {
class Animator;
class CanvasGroup;
}  // namespace platform

namespace tonepath {

class GUIManager;

class Menu : public platform::Behaviour {
 public:
  platform::Animator* menuAnimator = nullptr;
  platform::CanvasGroup* menuCanvasGrp = nullptr;

  void Awake() override;
  void OnDisable() override;
  bool IsOpen() const;
  void SetIsOpen(bool open);
  void MenuDisabled() {}
};

class MenuTop : public Menu {};

// The panel switcher reaches it as a MenuPanel.
class PlayMenu : public Menu, public MenuPanel {
 public:
  void MenuInteractable() override {}
  void MenuDeInteractable() override {}
};

// Hides or shows its own object from animation events.
class MenuDisabler : public platform::Behaviour {
 public:
  void MenuClosed();
  void MenuOpened();
};

// Makes its rectangle fill its parent at creation.
class MenuSetPosition : public platform::Behaviour {
 public:
  void Awake() override;
};

class CursorDisabler : public platform::Behaviour {
 public:
  void CursorGOEnable();
  void CursorGODisable();
};

class IntroCompanyDisabler : public platform::Behaviour {
 public:
  GUIManager* guiManager = nullptr;
  void IntroCompanyAnimFinished();
  void IntroCompanyAnimAlmostFinished();
};

class GUIAchievements : public platform::Behaviour {};

}  // namespace tonepath
