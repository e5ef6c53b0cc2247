/*
 * Keeps the list of enabled cameras that main() searches and converts between screen pixels and
 * world points. Both conversions pass through view coordinates running from -1 to 1 across the
 * visible area, so they undo each other; of the object's placement they use the position alone.
 */
#include "platform/engine/Camera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace platform {

std::vector<Camera*>& Camera::Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}

Camera* Camera::main() {
  const auto& cameras = Enabled();
  for (Camera* c : cameras) {
    if (c->gameObject().CompareTag("MainCamera")) return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 eye = transform().position();
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect();
  // On a screen 800 wide, x = 600 gives 0.75 * 2 - 1 = 0.5, halfway from the centre to the right
  // edge.
  const float u = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
  const float v = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
  return {eye.x + u * halfWidth, eye.y + v * halfHeight, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 eye = transform().position();
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect();
  const float u = (world.x - eye.x) / halfWidth;
  const float v = (world.y - eye.y) / halfHeight;
  // z is the depth from the camera, which ScreenToWorldPoint adds back.
  return {(u + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
          (v + 1.0f) * 0.5f * static_cast<float>(Screen::height()), world.z - eye.z};
}

}  // namespace platform
