/*
 * Turns the text of an interaction into a press behaviour and a press point, or throws when it
 * cannot.
 */
#include "platform/input/InputInteraction.h"

#include <string>

#include "platform/input/InputError.h"
#include "platform/input/ParameterizedName.h"

namespace platform {

std::optional<InputInteraction> InputInteraction::Parse(std::string_view text) {
  const auto names = ParameterizedName::ParseList(text);
  if (!names) throw InputError("malformed interaction \"" + std::string(text) + "\"");
  if (names->empty()) return std::nullopt;
  const ParameterizedName& n = names->front();
  if (names->size() > 1 || n.name != "Press" || !n.OnlyHas({"behavior", "pressPoint"})) {
    throw InputError("unsupported interaction \"" + std::string(text) + "\"");
  }
  InputInteraction interaction;
  // A missing behavior counts as 0, so "Press" alone means press only, at point 0.5. The values 0,
  // 1 and 2 are exact as floats, and anything between them, such as 1.5, ends in the throw.
  const float behavior = n.Get("behavior", 0.0f);
  if (behavior == 0.0f) {
    interaction.behavior = Behavior::PressOnly;
  } else if (behavior == 1.0f) {
    interaction.behavior = Behavior::ReleaseOnly;
  } else if (behavior == 2.0f) {
    interaction.behavior = Behavior::PressAndRelease;
  } else {
    throw InputError("unknown press behaviour in \"" + std::string(text) + "\"");
  }
  interaction.pressPoint = n.Get("pressPoint", interaction.pressPoint);
  // The negated test also rejects NaN, which compares false with everything.
  if (!(interaction.pressPoint > 0.0f)) throw InputError("press point must be above 0 in \"" + std::string(text) + "\"");
  return interaction;
}

}  // namespace platform
