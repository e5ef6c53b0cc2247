/*
 * Holds a slider's value within its range and mirrors it in the fill image. Both setters go
 * through Clamp and UpdateFill; only SetValue raises the event.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Image.h"

namespace platform {

float Slider::Clamp(float v) const {
  // The bounds may be given in reverse, and std::clamp needs them ordered.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // A reversed range works as well: from 10 to 0, a value of 2 gives -8 / -10 = 0.8.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateFill();
}

void Slider::SetValue(float v) {
  const float old = value_;
  SetValueWithoutNotify(v);
  // Compares the clamped value, so pushing past an end raises nothing.
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::UpdateFill() {
  if (fillImage != nullptr) fillImage->fillAmount = normalizedValue();
}

}  // namespace platform
