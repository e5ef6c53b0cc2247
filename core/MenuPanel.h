#pragma once
// What the panel switcher asks of a menu panel's own widget: to make its buttons interactive or not. The
// menus' panel widget implements it beside its Behaviour, so ScreenManager finds it with GetComponent.

namespace tonepath {

class MenuPanel {
 public:
  virtual ~MenuPanel() = default;
  virtual void MenuInteractable() = 0;
  virtual void MenuDeInteractable() = 0;
};

}  // namespace tonepath
