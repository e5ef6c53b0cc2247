#pragma once
// One control of an input device, named by its path inside the device ("leftButton", "leftStick/up",
// "touch3/position"). Two-axis controls own derived children (x, y and the four directions) whose values
// are computed from the parent, so a binding may name either the whole stick or one direction of it.

#include <string>
#include <vector>

namespace platform {

enum class ControlKind { Button, Axis, TwoAxes };

// Which part of its two-axis parent a derived control reads.
enum class ControlComponent { None, X, Y, Up, Down, Left, Right };

struct InputControl {
  std::string path;
  ControlKind kind = ControlKind::Button;
  std::vector<std::string> usages;
  int parent = -1;
  ControlComponent component = ControlComponent::None;
  // Relative controls (mouse delta, scroll) go back to zero at the start of every input update.
  bool resetsEachUpdate = false;

  bool HasUsage(const std::string& usage) const {
    for (const std::string& u : usages) {
      if (u == usage) return true;
    }
    return false;
  }
};

}  // namespace platform
