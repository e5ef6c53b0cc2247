// What InputsManager asks of the scene: the main camera's conversion and the UI's selection.

#include "input/InputsManager.h"

#if __has_include("platform/engine/ui/EventSystem.h")
#include "platform/engine/ui/EventSystem.h"
#define TONEPATH_HAS_EVENT_SYSTEM 1
#endif

namespace tonepath {

platform::Vec2 InputsManager::ScreenToWorld(platform::Vec2 screen) const {
  return screenToWorld ? screenToWorld(screen) : screen;
}

void InputsManager::ClearSelection() const {
#ifdef TONEPATH_HAS_EVENT_SYSTEM
  if (eventSystem != nullptr) eventSystem->SetSelectedGameObject(nullptr);
#endif
}

}  // namespace tonepath
