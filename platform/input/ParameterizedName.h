#pragma once
// The text form of interactions, processors and composites: "Name" or "Name(key=number,key=number)",
// several separated by ";" ("StickDeadzone(min=0.025,max=1);Invert").

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct ParameterizedName {
  std::string name;
  std::vector<std::pair<std::string, float>> parameters;

  // The parameter's value, or `fallback` when it is not given.
  float Get(std::string_view key, float fallback) const;
  bool OnlyHas(std::initializer_list<std::string_view> keys) const;

  // Empty optional on a malformed text; an empty text gives an empty list.
  static std::optional<std::vector<ParameterizedName>> ParseList(std::string_view text);
};

}  // namespace platform
