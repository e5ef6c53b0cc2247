#pragma once
// A binding's control path, parsed once: "<Keyboard>/p" (that control on any device of that kind),
// "<Touchscreen>/touch*/press" (a trailing "*" in a part matches any suffix), "*/{Back}" (the control that
// carries the usage Back on any device). A kind that no device has ("<XRController>") is valid and matches
// nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputDevice.h"

namespace platform {

class ControlPath {
 public:
  // Empty when the text is not a control path.
  static std::optional<ControlPath> Parse(std::string_view text);

  bool Matches(const InputDevice& device, const InputControl& control) const;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::string deviceLayout_;  // empty: any device
  std::string usage_;         // set for "{Usage}" paths
  std::vector<std::string> parts_;
};

}  // namespace platform
