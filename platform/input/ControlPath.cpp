/*
 * Turns the text of a control path into a device filter plus either a usage or a list of parts,
 * and tests controls against it. Parse fills in usage or parts, not both, and Matches relies on
 * that: a usage decides alone. Otherwise pattern and control path, cut by the same Split, are
 * compared part by part.
 */
#include "platform/input/ControlPath.h"

namespace platform {
namespace {

// Keeps empty parts: "a//b" gives "a", "" and "b", which lets Parse reject it.
std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = text.find('/', start);
    parts.emplace_back(text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

// Only a final "*" is special: "touch*" accepts "touch" and "touch12", and "*" alone accepts any
// part.
bool PartMatches(const std::string& pattern, const std::string& part) {
  if (!pattern.empty() && pattern.back() == '*') {
    const std::string_view prefix(pattern.data(), pattern.size() - 1);
    return part.size() >= prefix.size() && std::string_view(part).substr(0, prefix.size()) == prefix;
  }
  return pattern == part;
}

}  // namespace

std::optional<ControlPath> ControlPath::Parse(std::string_view text) {
  ControlPath path;
  path.text_ = std::string(text);
  std::string_view rest;
  if (text.size() > 2 && text.front() == '<') {
    const std::size_t close = text.find('>');
    // In "<Keyboard>/p" the ">" is at 9, so the layout is the 8 characters from 1 and the rest
    // starts at 11. "<>/p" and "<Keyboard>" fail here.
    if (close == std::string_view::npos || close == 1 || close + 1 >= text.size() || text[close + 1] != '/') {
      return std::nullopt;
    }
    path.deviceLayout_ = std::string(text.substr(1, close - 1));
    rest = text.substr(close + 2);
  } else if (text.size() > 2 && text.substr(0, 2) == "*/") {
    rest = text.substr(2);
  } else {
    return std::nullopt;
  }
  if (rest.size() > 2 && rest.front() == '{' && rest.back() == '}') {
    path.usage_ = std::string(rest.substr(1, rest.size() - 2));
    return path;
  }
  path.parts_ = Split(rest);
  for (const std::string& part : path.parts_) {
    if (part.empty()) return std::nullopt;
  }
  return path;
}

bool ControlPath::Matches(const InputDevice& device, const InputControl& control) const {
  if (!deviceLayout_.empty() && deviceLayout_ != LayoutName(device.kind())) return false;
  if (!usage_.empty()) return control.HasUsage(usage_);
  const std::vector<std::string> controlParts = Split(control.path);
  // Equal counts are required, so a "*" never reaches across a slash.
  if (controlParts.size() != parts_.size()) return false;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (!PartMatches(parts_[i], controlParts[i])) return false;
  }
  return true;
}

}  // namespace platform
