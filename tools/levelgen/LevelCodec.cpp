/*
 * Converts between solutions, which hold each path as a list of cell numbers, and level text,
 * which holds it as a list of points. Writing fills record nodes path by path and prints the
 * finished tree. Reading runs the game's validity test, parses, then maps points back to cells,
 * giving up at the first failure, so a caller gets a whole level or nothing.
 */
#include "tools/levelgen/LevelCodec.h"

#include "core/GameData.h"
#include "core/LevelColorRecord.h"
#include "core/LevelLineRecord.h"
#include "core/LevelPointRecord.h"
#include "core/LevelRecord.h"
#include "core/LevelText.h"
#include "platform/json/JsonNode.h"

namespace tonepath::levelgen {
namespace {

std::optional<LevelData> Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::string LevelCodec::Write(const Solution& solution) {
  LevelRecord level;
  level.rowCount = solution.size;
  level.columnCount = solution.size;
  int colour = 0;
  for (const auto& path : solution.paths) {
    LevelLineRecord line;
    // Cells are numbered row by row, so on a board of size 5 cell 7 is written as column 2, row 1.
    for (int cell : path) line.pointNodes.Add(LevelPointRecord{cell % solution.size, cell / solution.size}.ToNode());
    level.pathNodes.Add(line.ToNode());
    level.colorNodes.Add(LevelColorRecord{++colour}.ToNode());
  }
  return level.ToNode().ToCompact();
}

std::optional<LevelData> LevelCodec::Read(std::string_view text, std::string* error) {
  if (!GameData::IsValidLevel(text)) return Fail(error, "not a valid level text");
  const std::optional<platform::JsonNode> level = platform::JsonNode::Parse(text);
  if (!level) return Fail(error, "not a valid level text");
  LevelData data;
  // Dereferenced without a check of its own, so the validity test above must stay ahead of it.
  data.solution.size = *LevelText::ReadSize(*level);
  const platform::JsonNode& paths = (*level)["l"];
  for (int k = 0; k < paths.Count(); ++k) {
    const platform::JsonNode& points = paths[k]["v"];
    if (points.Count() == 0) return Fail(error, "path " + std::to_string(k + 1) + " has no points");
    std::vector<int> path;
    for (int i = 0; i < points.Count(); ++i) {
      const std::optional<int> cell = LevelText::CellOf(points[i], data.solution.size);
      if (!cell) return Fail(error, "path " + std::to_string(k + 1) + " has a point off the board");
      path.push_back(*cell);
    }
    data.solution.paths.push_back(std::move(path));
  }
  const platform::JsonNode& colours = (*level)["d"];
  for (int k = 0; k < colours.Count(); ++k) data.colours.push_back(colours[k]["b"].AsInt());
  return data;
}

}  // namespace tonepath::levelgen
