#pragma once
// An interaction decides when an action's phases fire. The one kind: "Press(behavior=b,pressPoint=p)".
// Behaviour 0 (press only): started and performed on press, canceled on release. 1 (release only): started
// on press, performed on release. 2 (press and release): started and performed on press, performed again on
// release, where the value read is that of the released controls (0 for buttons).

#include <optional>
#include <string_view>

namespace platform {

struct InputInteraction {
  enum class Behavior { PressOnly = 0, ReleaseOnly = 1, PressAndRelease = 2 };

  Behavior behavior = Behavior::PressOnly;
  float pressPoint = 0.5f;

  // None for an empty text; throws `InputError` on an unknown interaction, bad parameters or more than one.
  static std::optional<InputInteraction> Parse(std::string_view text);
};

}  // namespace platform
