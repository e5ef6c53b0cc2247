/*
 * Checks level texts, cuts packs into rows and turns points into cell indexes. Validity runs from
 * parsing through ReadSize and ParseDecimalInt to the path count. Failures come back as false,
 * nullopt or an empty view, so callers must test the result before using it.
 */
#include "core/LevelText.h"

#include <charconv>
#include <system_error>

namespace tonepath {

bool LevelText::IsValid(std::string_view text) {
  if (text.empty()) return false;
  const std::optional<platform::JsonNode> level = platform::JsonNode::Parse(text);
  return level && IsValid(*level);
}

bool LevelText::IsValid(const platform::JsonNode& level) {
  const std::optional<int> size = ReadSize(level);
  if (!size || *size < minSize || *size > maxSize) return false;
  const int paths = level["l"].Count();
  return paths >= 1 && paths <= maxPaths;
}

std::optional<int> LevelText::ParseDecimalInt(std::string_view text) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A digit must follow the sign, because from_chars would itself accept a minus and let "+-5"
  // through.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  long long magnitude = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Parsing stops at the first non-digit, so "7.5" ends early and is refused.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  const long long value = negative ? -magnitude : magnitude;
  // The wider type lets 2147483648 be read first, so "-2147483648" passes and the same number
  // without a sign does not.
  if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<int> LevelText::ReadSize(const platform::JsonNode& level) {
  return ParseDecimalInt(level["r"].AsText());
}

std::vector<std::string> LevelText::SplitRows(std::string_view packText) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  while (true) {
    const std::size_t newline = packText.find('\n', start);
    if (newline == std::string_view::npos) {
      rows.emplace_back(packText.substr(start));
      return rows;
    }
    rows.emplace_back(packText.substr(start, newline - start));
    start = newline + 1;
  }
}

std::string_view LevelText::RowAt(std::string_view packText, std::size_t row) {
  std::size_t start = 0;
  for (; row > 0; --row) {
    const std::size_t newline = packText.find('\n', start);
    if (newline == std::string_view::npos) return {};
    start = newline + 1;
  }
  // In the last row find gives npos, and substr cuts the huge length down to what is left.
  return packText.substr(start, packText.find('\n', start) - start);
}

std::optional<int> LevelText::CellOf(const platform::JsonNode& point, int size) {
  if (!point.IsObject() || size <= 0) return std::nullopt;
  const int x = point["x"].AsInt();
  const int y = point["y"].AsInt();
  // Both axes are tested: at size 6, x = 6 and y = 0 would otherwise give index 6, which is cell
  // (0, 1).
  if (x < 0 || y < 0 || x >= size || y >= size) return std::nullopt;
  return x + y * size;
}

}  // namespace tonepath
