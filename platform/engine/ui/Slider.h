#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/UiEvent.h"

namespace platform {

class Image;

// A bar that shows a value between minValue and maxValue through the fill amount of its fill image.
class Slider : public Cloneable<Slider, Behaviour> {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Image* fillImage = nullptr;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  float normalizedValue() const;
  void SetValue(float v);                     // clamps, rounds when wholeNumbers, raises onValueChanged
  void SetValueWithoutNotify(float v);
  void RemapReferences(const CloneMap& map) override { fillImage = map.Map(fillImage); }

 private:
  float Clamp(float v) const;
  void UpdateFill();
  float value_ = 0;
};

}  // namespace platform
