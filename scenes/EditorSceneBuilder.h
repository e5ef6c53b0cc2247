#pragma once
// The state shared by the files that build the editor scene (EditorScene*.cpp); not for use outside them.
//
// The screen, in reference pixels from the bottom: the top part (the recorded level text, the palette in
// two rows of eight, the info line), the board area, and the bottom part (one panel at a time, the main
// buttons, a base strip). The world's origin is the board area's centre, and the grid container holds its
// cells in reference pixels (a scale of one pixel in 100 world units, the camera's).
#include <functional>
#include <string>

#include "editor/LevelEditor.h"
#include "platform/engine/Math.h"
#include "scenes/EditorSprites.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuSprites.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace tonepath {

inline constexpr float kEditorJsonRowHeight = 140;
inline constexpr float kEditorPaletteRowHeight = 190;
inline constexpr float kEditorInfoRowHeight = 60;
inline constexpr float kEditorTopPartHeight = kEditorJsonRowHeight + kEditorPaletteRowHeight + kEditorInfoRowHeight;
inline constexpr float kEditorBaseRowHeight = 30;
inline constexpr float kEditorMainRowHeight = 180;
inline constexpr float kEditorPanelRowHeight = 400;
inline constexpr float kEditorBottomPartHeight = kEditorBaseRowHeight + kEditorMainRowHeight + kEditorPanelRowHeight;
inline constexpr float kEditorBoardAreaHeight = 1920 - kEditorTopPartHeight - kEditorBottomPartHeight;
inline constexpr float kEditorBoardAreaCentreY = kEditorBottomPartHeight + kEditorBoardAreaHeight * 0.5f;
inline constexpr float kReferencePixelsPerUnit = 100;

struct EditorSceneBuilder {
  platform::Scene& scene;
  LevelEditor& editor;
  const MenuSprites& sprites;
  const EditorSprites& editorSprites;
  platform::GameObject* canvas = nullptr;

  // A round button of the main row or a question; its images join the theme through the editor's fields.
  IconButton Round(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                   platform::Vec2 centre, const platform::SpritePtr& icon, std::function<void()> onClick,
                   float diameter);
  // A text in the theme's font.
  platform::Text& Themed(platform::Text& text);

  void BuildBackground();
  void BuildTopPart();
  void BuildPalette(platform::GameObject& row);
  void BuildBoardArea();
  void BuildBottomPart();
  void BuildMainButtons(platform::GameObject& row);
  void BuildLoadPanel(platform::GameObject& panels);
  void BuildSavePanel(platform::GameObject& panels);
  void BuildQuestions(platform::GameObject& panels);
  void BuildTestInfo(platform::GameObject& panels);
  void BuildGridTemplates();
};

}  // namespace tonepath
