// What InputsManager asks of the scene: the main camera's conversion and the UI's selection.

#include "input/InputsManager.h"
#include "platform/engine/ui/EventSystem.h"

namespace tonepath {

platform::Vec2 InputsManager::ScreenToWorld(platform::Vec2 screen) const {
  return screenToWorld ? screenToWorld(screen) : screen;
}

void InputsManager::ClearSelection() const {
  if (eventSystem != nullptr) eventSystem->SetSelectedGameObject(nullptr);
}

}  // namespace tonepath
