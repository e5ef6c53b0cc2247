#pragma once
// Why the editor's drawing and what it keeps of it disagree while no stroke is drawn, or empty: the
// editor's cell colours equal the level model's; every stored path has two points or more, each a grid
// neighbour of the one before, and covers exactly the cells of its colour; the test button is on exactly
// while a path exists; dots show exactly at the ends of the paths; the recorded text passes the editor's
// own check at the grid's size, with a dot at each end of each of its paths (the empty-map text when
// nothing is drawn).
#include <cstdlib>
#include <set>
#include <string>

#include "core/GameData.h"
#include "editor/EditorGrid.h"
#include "editor/LevelCheck.h"
#include "editor/LevelEditor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/json/JsonNode.h"

namespace tonepath::test {

inline std::string DrawingFault(const LevelEditor& editor) {
  const int n = editor.gridSizeX;
  if (editor.colorData.size() != static_cast<std::size_t>(n * n)) return "the editor's colours are not the grid's size";
  if (editor.colorData != GameData::Instance().ColorData) return "the editor's colours differ from the model's";
  if (editor.paths.size() != 17u) return "not 17 path entries";
  if (!editor.paths[0].empty()) return "a path of colour 0";

  bool anyPath = false;
  std::set<int> ends;
  for (int c = 1; c <= 16; ++c) {
    const auto& path = editor.paths[static_cast<std::size_t>(c)];
    const std::string colour = "colour " + std::to_string(c);
    int cellsOfColour = 0;
    for (std::int32_t v : editor.colorData) cellsOfColour += v == c ? 1 : 0;
    if (cellsOfColour != static_cast<int>(path.size())) return colour + ": its path does not cover its cells";
    if (path.empty()) continue;
    anyPath = true;
    if (path.size() < 2) return colour + ": a path of one point";
    for (std::size_t i = 0; i < path.size(); ++i) {
      const BoardCell p = path[i];
      if (p.x < 0 || p.y < 0 || p.x >= n || p.y >= n) return colour + ": a point off the grid";
      if (editor.colorData[static_cast<std::size_t>(p.x + p.y * n)] != c) return colour + ": a point of another colour";
      if (i > 0 && std::abs(p.x - path[i - 1].x) + std::abs(p.y - path[i - 1].y) != 1) return colour + ": a gap in the path";
    }
    ends.insert(path.front().x + path.front().y * n);
    ends.insert(path.back().x + path.back().y * n);
  }
  if (editor.editorMainTestButton->interactable != anyPath) return "the test button disagrees with the drawing";
  std::set<int> dots;
  for (int i = 0; i < n * n; ++i) {
    const platform::GameObject* cell = FindGridCell(editor.container, i);
    if (cell != nullptr && GridCellDot(*cell)->enabled) dots.insert(i);
  }
  if (dots != ends) return "dots shown where no path ends, or a path end without its dot";
  const std::string json = editor.jsonField->text();
  if (!anyPath) {
    if (!editor.tempLevel.IsNull()) return "a level recorded with nothing drawn";
    if (json != editor.textLevelMapEmpty) return "the field shows " + json + " with nothing drawn";
    return {};
  }
  const LevelCheck check = LevelCheck::OfText(json);
  if (!check.ok()) return "the recorded text fails the check: " + json;
  if (check.size != n) return "the recorded text has another size: " + json;
  const auto level = platform::JsonNode::Parse(json);
  if (!level) return "the recorded text does not parse";
  for (int k = 0; k < (*level)["l"].Count(); ++k) {
    const platform::JsonNode& points = (*level)["l"][k]["v"];
    const int colour = (*level)["d"][k]["b"].AsInt();
    if (colour < 1 || colour > 16) return "recorded path " + std::to_string(k) + " has no colour of the palette";
    const auto& path = editor.paths[static_cast<std::size_t>(colour)];
    if (points.Count() != static_cast<int>(path.size())) return "recorded path " + std::to_string(k) + " has another length";
    for (int end : {0, points.Count() - 1}) {
      const int cell = points[end]["x"].AsInt() + points[end]["y"].AsInt() * n;
      if (!dots.contains(cell)) return "no dot at an end of recorded path " + std::to_string(k);
    }
  }
  return {};
}

}  // namespace tonepath::test
