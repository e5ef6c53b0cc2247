#pragma once
// Everything an import may change, taken at once, so a test can tell "nothing changed" from a change:
// the editor's drawing (grid size, paths, colours per cell, the cells as shown), its recorded level and
// selected colour, and the level model.
#include <ostream>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "editor/EditorGrid.h"
#include "editor/LevelEditor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/InputField.h"

namespace tonepath::test {

struct EditorSnapshot {
  int gridSize = 0;
  std::vector<std::vector<BoardCell>> paths;
  std::vector<std::int32_t> colorData;
  std::vector<std::int32_t> usedColours;
  std::int32_t colour = 0;
  std::string recorded;  // the text field's text
  std::string tempLevel;
  bool testButtonOn = false;
  std::vector<std::string> cellsShown;  // each cell's colour and dot
  // The level model.
  std::int32_t bsize = 0;
  std::int32_t difficulty = 0;
  std::int32_t cLevel = 0;
  std::vector<std::int32_t> modelColours;
  std::vector<std::int32_t> modelDots;
  std::string levelData;
  std::string dotColors;

  bool operator==(const EditorSnapshot&) const = default;

  static EditorSnapshot Of(const LevelEditor& editor) {
    const GameData& model = GameData::Instance();
    EditorSnapshot s;
    s.gridSize = editor.gridSizeX;
    s.paths = editor.paths;
    s.colorData = editor.colorData;
    s.usedColours = editor.currentlyusedColors;
    s.colour = editor.cColor;
    s.recorded = editor.jsonField->text();
    s.tempLevel = editor.tempLevel.ToCompact();
    s.testButtonOn = editor.editorMainTestButton->interactable;
    for (int i = 0; i < editor.gridSizeX * editor.gridSizeY; ++i) {
      const platform::GameObject* cell = FindGridCell(editor.container, i);
      if (cell == nullptr) {
        s.cellsShown.emplace_back("none");
        continue;
      }
      const platform::Color32 c = GridCellColour(*cell)->color.ToColor32();
      s.cellsShown.push_back(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
                             std::to_string(c.a) + (GridCellDot(*cell)->enabled ? " dot" : ""));
    }
    s.bsize = model.bsize;
    s.difficulty = model.difficulty;
    s.cLevel = model.cLevel;
    s.modelColours = model.ColorData;
    s.modelDots = model.DotColorData;
    s.levelData = model.levelData.ToCompact();
    s.dotColors = model.dotColors.ToCompact();
    return s;
  }
};

inline void PrintTo(const EditorSnapshot& s, std::ostream* os) {
  *os << "grid " << s.gridSize << ", colour " << s.colour << ", recorded " << s.recorded.substr(0, 80);
}

}  // namespace tonepath::test
