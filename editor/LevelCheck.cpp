/*
 * Decides whether a level can be laid on the grid and reports the first rule it breaks. OfText
 * limits and parses the text, then hands the node to OfLevel, which does the actual checking. The
 * tests go from size to path count to points, and the later ones rely on the earlier ones having
 * passed.
 */
#include "editor/LevelCheck.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/LevelText.h"

namespace tonepath {

namespace {

// A point's coordinate: a JSON number that is a whole number from 0 to size - 1.
std::optional<int> Coordinate(const platform::JsonNode& value, int size) {
  if (!value.IsNumber()) return std::nullopt;
  const double v = value.AsDouble();
  // For size 5, 4 passes while 5 and 2.5 fail. The range is tested before the cast, so the value
  // always fits an int.
  if (!std::isfinite(v) || v != std::floor(v) || v < 0.0 || v >= static_cast<double>(size)) return std::nullopt;
  return static_cast<int>(v);
}

// Keeps the fields filled so far: a size of 13 answers WrongSize with readable true and size 13.
LevelCheck With(LevelCheck check, LevelDataStatus status) {
  check.status = status;
  return check;
}

}  // namespace

LevelCheck LevelCheck::OfText(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() > kMaxTextBytes) return With({}, LevelDataStatus::WrongData);
  const std::optional<platform::JsonNode> level =
      platform::JsonNode::Parse(text, nullptr, platform::JsonLimits{kMaxTextBytes, kMaxDepth});
  if (!level) return With({}, LevelDataStatus::WrongData);
  // A text that parses to a null node ends as emptyData here, not WrongData.
  return OfLevel(*level);
}

LevelCheck LevelCheck::OfLevel(const platform::JsonNode& level) {
  LevelCheck check;
  if (level.IsNull()) return check;
  const std::optional<int> size = LevelText::ReadSize(level);
  if (!size) return With(check, LevelDataStatus::WrongData);
  check.readable = true;
  check.size = *size;
  // Bounding the size here also bounds the size * size table below, to at most 144 cells.
  if (check.size < LevelText::minSize || check.size > LevelText::maxSize) return With(check, LevelDataStatus::WrongSize);
  const platform::JsonNode& paths = level["l"];
  check.pathCount = paths.Count();
  if (check.pathCount < 1 || check.pathCount > LevelText::maxPaths) return With(check, LevelDataStatus::WrongColors);

  // Read the way the loader reads it, by index, so what passes here is exactly what it lays down.
  std::vector<bool> used(static_cast<std::size_t>(check.size * check.size), false);
  for (int k = 0; k < check.pathCount; ++k) {
    const platform::JsonNode& points = paths[k]["v"];
    if (points.Count() < 2) return With(check, LevelDataStatus::WrongData);
    for (int p = 0; p < points.Count(); ++p) {
      const std::optional<int> x = Coordinate(points[p]["x"], check.size);
      const std::optional<int> y = Coordinate(points[p]["y"], check.size);
      if (!x || !y) return With(check, LevelDataStatus::WrongData);
      // On a 5 x 5 board x 2, y 3 is cell 17. One table serves all paths, so a cell is refused
      // whether its own path or another used it before.
      const auto cell = static_cast<std::size_t>(*x + *y * check.size);
      if (used[cell]) return With(check, LevelDataStatus::WrongData);
      used[cell] = true;
    }
  }
  return With(check, LevelDataStatus::OK);
}

}  // namespace tonepath
