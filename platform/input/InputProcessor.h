#pragma once
// A processor changes a binding's value before the action sees it. The one kind: "StickDeadzone(min,max)",
// which zeroes values shorter than `min` and rescales lengths from min..max to 0..1, keeping direction.

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputValue.h"

namespace platform {

struct InputProcessor {
  float min = 0.125f;
  float max = 0.925f;

  InputValue Apply(InputValue value) const;

  // Throws `InputError` on an unknown processor or bad parameters.
  static std::vector<InputProcessor> ParseList(std::string_view text);
};

InputValue ApplyAll(const std::vector<InputProcessor>& processors, InputValue value);

}  // namespace platform
