#pragma once
// An orthographic camera looking down the view axis at its object's position. `orthographicSize` is half
// the visible height in world units; the visible width follows the screen's aspect. Screen points are
// pixels of the game area (Screen), origin lower-left. `Camera::main()` is the enabled camera tagged
// "MainCamera", else the first enabled camera. With a `targetTexture` the camera draws into that texture
// instead of the screen (see RenderTexture.h).

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/engine/RenderTexture.h"

namespace platform {

class Camera : public Cloneable<Camera, Behaviour> {
 public:
  float orthographicSize = 9.6f;
  Color backgroundColor = Color::black();
  std::shared_ptr<RenderTexture> targetTexture;

  static Camera* main();
  // The enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& allCameras() { return Enabled(); }

  float aspect() const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<Camera*>& Enabled();
};

}  // namespace platform
