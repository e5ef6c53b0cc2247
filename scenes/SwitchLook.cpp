#include "scenes/SwitchLook.h"

#include <algorithm>

#include "core/GlobalState.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"

namespace tonepath {

float SwitchLook::Target() const { return isOn && isOn() ? travel : -travel; }

// A switch coming into view shows its state at once; it slides only while it is seen.
void SwitchLook::OnEnable() { Show(Target()); }

void SwitchLook::LateUpdate() {
  const float target = Target();
  // Menus run while the game clock may be stopped: the slide goes by the real clock.
  const float step = 2 * travel * platform::Time::unscaledDeltaTime() / kSlideSeconds;
  Show(knobX_ < target ? std::min(target, knobX_ + step) : std::max(target, knobX_ - step));
}

void SwitchLook::Show(float knobX) {
  knobX_ = knobX;
  const bool on = knobX > 0;
  if (knob != nullptr) knob->localPosition.x = knobX;
  if (icon != nullptr) icon->localPosition.x = on ? -travel : travel;
  if (accent != nullptr) {
    accent->color = on ? platform::Color(GlobalState::dayMode ? kAccentDay : kAccentNight) : platform::Color::clear();
  }
}

}  // namespace tonepath
