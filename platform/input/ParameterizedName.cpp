/*
 * Parses a list by cutting the text at semicolons, then each piece at its bracket, commas and
 * equals signs, with blanks trimmed around every part. One malformed piece fails the whole list.
 */
#include "platform/input/ParameterizedName.h"

#include <charconv>

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::optional<ParameterizedName> ParseOne(std::string_view text) {
  ParameterizedName result;
  const std::size_t open = text.find('(');
  result.name = std::string(Trim(text.substr(0, open)));
  if (result.name.empty()) return std::nullopt;
  if (open == std::string_view::npos) return result;
  if (text.back() != ')') return std::nullopt;
  // For "Invert(a=1)" `open` is 6 and the size 11, so three characters, "a=1", are left between
  // the brackets.
  std::string_view inner = text.substr(open + 1, text.size() - open - 2);
  // Empty brackets and a comma after the last parameter are accepted; an empty item between two
  // commas has no '=' and fails.
  while (!Trim(inner).empty()) {
    const std::size_t comma = inner.find(',');
    const std::string_view item = inner.substr(0, comma);
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trim(item.substr(0, eq));
    const std::string_view number = Trim(item.substr(eq + 1));
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must use up its whole text, so "1x" is refused rather than read as 1.
    if (key.empty() || ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    result.parameters.emplace_back(std::string(key), value);
    if (comma == std::string_view::npos) break;
    inner.remove_prefix(comma + 1);
  }
  return result;
}

}  // namespace

float ParameterizedName::Get(std::string_view key, float fallback) const {
  // When a key is given twice, the first one counts.
  for (const auto& [k, v] : parameters) {
    if (k == key) return v;
  }
  return fallback;
}

bool ParameterizedName::OnlyHas(std::initializer_list<std::string_view> keys) const {
  for (const auto& parameter : parameters) {
    bool known = false;
    for (std::string_view key : keys) known = known || parameter.first == key;
    if (!known) return false;
  }
  return true;
}

std::optional<std::vector<ParameterizedName>> ParameterizedName::ParseList(std::string_view text) {
  std::vector<ParameterizedName> list;
  // A closing semicolon is allowed, but "A;;B" fails because its middle piece has no name.
  while (!Trim(text).empty()) {
    const std::size_t semicolon = text.find(';');
    auto one = ParseOne(Trim(text.substr(0, semicolon)));
    if (!one) return std::nullopt;
    list.push_back(std::move(*one));
    if (semicolon == std::string_view::npos) break;
    text.remove_prefix(semicolon + 1);
  }
  return list;
}

}  // namespace platform
