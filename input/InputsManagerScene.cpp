// What InputsManager asks of the scene: the main camera's conversion and the UI's selection.

#include "input/InputsManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/EventSystem.h"

namespace tonepath {

platform::Vec2 InputsManager::ScreenToWorld(platform::Vec2 screen) const {
  if (screenToWorld) return screenToWorld(screen);
  const platform::Camera* camera = platform::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(platform::Vec3(screen, 0.0f)).xy() : screen;
}

void InputsManager::ClearSelection() const {
  if (eventSystem != nullptr) eventSystem->SetSelectedGameObject(nullptr);
}

}  // namespace tonepath
