#pragma once
// How a settings switch shows its state: on, its track is filled with the accent colour and its knob sits
// at the right end; off, the track keeps its plain theme colour and the knob sits at the left end. The
// switch's icon rides on the track at the end the knob leaves free. The knob slides between the ends in a
// sixth of a second while the switch is in view, and shows the state at once when it comes into view; the
// state is read once a frame from `isOn`.

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform

namespace tonepath {

class SwitchLook : public platform::Behaviour {
 public:
  // Light by day, under the day theme's dark knob and icon; dark at night, under the light ones.
  static constexpr platform::Color32 kAccentDay{132, 204, 138, 255};
  static constexpr platform::Color32 kAccentNight{44, 122, 60, 255};
  static constexpr float kSlideSeconds = 1.0f / 6.0f;

  std::function<bool()> isOn;
  platform::Image* accent = nullptr;
  platform::Transform* knob = nullptr;
  platform::Transform* icon = nullptr;
  float travel = 0;  // the knob's distance from the track's centre at either end

  void OnEnable() override;
  void LateUpdate() override;

 private:
  float Target() const;
  void Show(float knobX);
  float knobX_ = 0;
};

}  // namespace tonepath
