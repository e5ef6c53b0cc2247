/*
 * Parses dead zone processors and applies them to a value in list order.
 */
#include "platform/input/InputProcessor.h"

#include <algorithm>

#include "platform/input/InputError.h"
#include "platform/input/ParameterizedName.h"

namespace platform {

InputValue InputProcessor::Apply(InputValue value) const {
  const float length = value.Actuation();
  // The zero test matters when min is 0, where a resting stick would otherwise divide by zero
  // below. Only the vector is cleared, so the value keeps its shape.
  if (length < min || length == 0.0f) {
    value.vector = {};
    return value;
  }
  // With the default limits a length of 0.525 gives 0.4 / 0.8 = 0.5, and 0.925 or more gives 1.
  const float scaled = (std::min(length, max) - min) / (max - min);
  value.vector = value.vector * (scaled / length);
  return value;
}

std::vector<InputProcessor> InputProcessor::ParseList(std::string_view text) {
  const auto names = ParameterizedName::ParseList(text);
  if (!names) throw InputError("malformed processor list \"" + std::string(text) + "\"");
  std::vector<InputProcessor> processors;
  for (const ParameterizedName& n : *names) {
    if (n.name != "StickDeadzone" || !n.OnlyHas({"min", "max"})) {
      throw InputError("unknown processor \"" + std::string(text) + "\"");
    }
    InputProcessor p;
    p.min = n.Get("min", p.min);
    p.max = n.Get("max", p.max);
    // A max above min keeps the divisor in Apply above zero; the negated form rejects NaN too.
    if (!(p.min >= 0.0f && p.max > p.min)) throw InputError("dead zone needs 0 <= min < max in \"" + std::string(text) + "\"");
    processors.push_back(p);
  }
  return processors;
}

InputValue ApplyAll(const std::vector<InputProcessor>& processors, InputValue value) {
  for (const InputProcessor& p : processors) value = p.Apply(value);
  return value;
}

}  // namespace platform
