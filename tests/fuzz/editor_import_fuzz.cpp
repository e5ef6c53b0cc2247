// Any text offered to the editor as a level: its status for every source is one of the status texts, is
// kept only for its own source, and is OK exactly for a level that can be laid on the grid as it is: the
// level is laid here again, cell by cell (within the check's limits of length and depth and with the
// format's reading of the size, a size of 5 to 12, 1 to 16 paths, each of two points or more on distinct
// whole-number cells of the board).
// Then the same bytes are pasted into an editor scene holding a level, through the text field and through
// the clipboard, and loaded: the editor either stays exactly as it was, or holds exactly the pasted level
// (the field's own cleaning applied), its grid, drawing and level model agreeing cell by cell.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <filesystem>
#include <optional>

#include "board/PairColour.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/LevelText.h"
#include "editor/LevelCheck.h"
#include "editor/LevelEditor.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/InputField.h"
#include "platform/json/JsonNode.h"
#include "platform/store/DataFolder.h"
#include "platform/store/TextResources.h"
#include "scenes/EditorScene.h"
#include "scenes/GameScenes.h"
#include "tests/editor/EditorSnapshot.h"

namespace {

using tonepath::LevelDataSource;
using tonepath::LevelDataStatus;

tonepath::LevelEditor& Editor() {
  static platform::GameObject holder("LevelEditor");
  static tonepath::LevelEditor& editor = [] () -> tonepath::LevelEditor& {
    auto& e = holder.AddComponent<tonepath::LevelEditor>();
    e.textEmptyData = "empty";
    e.textWrongData = "wrong";
    e.textWrongSize = "size";
    e.textWrongColors = "colours";
    e.textColors = "C";
    e.textGrid = "G";
    return e;
  }();
  return editor;
}

bool Whole(const platform::JsonNode& v, int size) {
  if (!v.IsNumber()) return false;
  const double d = v.AsDouble();
  return std::isfinite(d) && d == std::floor(d) && d >= 0 && d < size;
}

// The level laid on a grid cell by cell; false when it cannot be.
bool Lays(std::string_view text) {
  const auto level = platform::JsonNode::Parse(
      text, nullptr, platform::JsonLimits{tonepath::LevelCheck::kMaxTextBytes, tonepath::LevelCheck::kMaxDepth});
  if (!level) return false;
  const int size = tonepath::LevelText::ReadSize(*level).value_or(0);
  const int paths = (*level)["l"].Count();
  if (size < 5 || size > 12 || paths < 1 || paths > 16) return false;
  std::vector<int> grid(static_cast<std::size_t>(size * size), 0);
  for (int k = 0; k < paths; ++k) {
    const platform::JsonNode& points = (*level)["l"][k]["v"];
    if (points.Count() < 2) return false;
    for (int p = 0; p < points.Count(); ++p) {
      if (!Whole(points[p]["x"], size) || !Whole(points[p]["y"], size)) return false;
      int& cell = grid[static_cast<std::size_t>(points[p]["x"].AsInt() + points[p]["y"].AsInt() * size)];
      if (cell != 0) return false;
      cell = k + 1;
    }
  }
  return true;
}

// The editor scene, loaded once with the shipped data and a store in a folder of its own. The engine lives
// as long as the process: destroyed at exit it would reach statics of the engine that are gone by then.
tonepath::LevelEditor& SceneEditor() {
  static platform::Engine& engine = *new platform::Engine;
  static tonepath::LevelEditor* editor = [] {
    const auto store = std::filesystem::temp_directory_path() / "tonepath_editor_import_fuzz";
    std::filesystem::create_directories(store);
    platform::DataFolder::SetOverride(store);
    platform::TextResources::SetRoot(std::filesystem::path(TONEPATH_SOURCE_DIR) / "data");
    tonepath::RegisterGameScenes();
    platform::SceneManager::LoadScene(tonepath::GameConst::levelEditorSceneName);
    engine.Step(1.0f / 30.0f);
    return platform::FindObjectByName("LevelEditor")->GetComponent<tonepath::LevelEditor>();
  }();
  return *editor;
}

// A level of four pairs the editor holds before every paste, in colours out of their places.
constexpr const char* kHeld =
    "{\"r\":6,\"c\":6,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0},{\"x\":2,\"y\":0}]},"
    "{\"v\":[{\"x\":0,\"y\":2},{\"x\":0,\"y\":3}]},{\"v\":[{\"x\":5,\"y\":5},{\"x\":4,\"y\":5}]},"
    "{\"v\":[{\"x\":3,\"y\":3},{\"x\":3,\"y\":4},{\"x\":2,\"y\":4}]}],"
    "\"d\":[{\"b\":9},{\"b\":2},{\"b\":14},{\"b\":5}]}";

// The editor holds exactly `text`'s level: each pair drawn in its colour on its cells, nothing else
// drawn, the model's cells the same, the recorded level a passing one of the same size.
bool HoldsLevel(const tonepath::LevelEditor& editor, std::string_view text) {
  const tonepath::GameData& model = tonepath::GameData::Instance();
  const auto level = platform::JsonNode::Parse(text);
  if (!level) return false;
  const int size = tonepath::LevelText::ReadSize(*level).value_or(0);
  if (editor.gridSizeX != size || model.bsize != size) return false;
  std::vector<std::int32_t> cells(static_cast<std::size_t>(size * size), 0);
  std::vector<std::vector<tonepath::BoardCell>> paths(17);
  const platform::JsonNode& lines = (*level)["l"];
  for (int k = 0; k < lines.Count(); ++k) {
    const int colour = tonepath::PairColour(model, k);
    // One pair, one colour.
    if (colour < 1 || colour > 16 || !paths[static_cast<std::size_t>(colour)].empty()) return false;
    const platform::JsonNode& points = lines[k]["v"];
    for (int p = 0; p < points.Count(); ++p) {
      const int x = points[p]["x"].AsInt();
      const int y = points[p]["y"].AsInt();
      cells[static_cast<std::size_t>(x + y * size)] = colour;
      paths[static_cast<std::size_t>(colour)].push_back({x, y});
    }
  }
  return editor.colorData == cells && model.ColorData == cells && editor.paths == paths && editor.cColor == 1 &&
         editor.jsonField->text() == editor.tempLevel.ToCompact() &&
         tonepath::LevelCheck::OfLevel(editor.tempLevel).size == size &&
         tonepath::LevelCheck::OfLevel(editor.tempLevel).ok();
}

// The editor holding kHeld in colour 7, and what it held then. A paste that loads a level changes it, and
// the next paste lays kHeld again; a paste that does not leaves it holding kHeld, as Check requires.
const tonepath::test::EditorSnapshot& Held(tonepath::LevelEditor& editor, bool reload) {
  static tonepath::test::EditorSnapshot held;
  static bool holding = false;
  if (!holding || reload) {
    if (!editor.LoadLevelIntoEditor(true, kHeld)) std::abort();
    editor.ClickDotColor(7);
    held = tonepath::test::EditorSnapshot::Of(editor);
    holding = true;
  }
  return held;
}

// The editor as it was before the paste, or holding exactly the pasted level; whether it took the level.
// Taking the editor's whole picture costs more than the paste itself, so after a refused paste the drawing,
// the colour and the level model's cells are compared every time, the whole picture for one input in eight
// (chosen by its bytes, so a found input fails again when rerun).
bool Check(tonepath::LevelEditor& editor, std::string_view pasted, bool wholePicture) {
  if (tonepath::LevelCheck::OfText(pasted).ok()) {
    if (!HoldsLevel(editor, pasted)) std::abort();
    return true;
  }
  const tonepath::test::EditorSnapshot& held = Held(editor, false);
  const tonepath::GameData& model = tonepath::GameData::Instance();
  if (editor.gridSizeX != held.gridSize || editor.paths != held.paths || editor.colorData != held.colorData ||
      editor.cColor != held.colour || model.ColorData != held.modelColours || model.DotColorData != held.modelDots)
    std::abort();
  if (wholePicture && !(tonepath::test::EditorSnapshot::Of(editor) == held)) std::abort();
  return false;
}

// The bytes pasted into the text field (which cleans them) and loaded, then read from the clipboard as
// they are and loaded, each time into the editor holding kHeld in colour 7.
void PasteIntoTheEditor(std::string_view bytes) {
  tonepath::LevelEditor& editor = SceneEditor();
  const bool wholePicture = std::hash<std::string_view>{}(bytes) % 8 == 0;
  Held(editor, false);
  platform::InputField& field = *editor.tmp_InputField;
  field.SetText("");
  field.ActivateInputField();
  field.Insert(bytes);
  field.DeactivateInputField();
  const std::string pasted = field.text();
  editor.LoadDataFromInputField();
  const bool took = Check(editor, pasted, wholePicture);

  Held(editor, took);
  platform::Clipboard::SetText(std::string(bytes));
  editor.LoadLevelFromClipboard();
  if (Check(editor, bytes, wholePicture)) Held(editor, true);
}

}  // namespace

// The scenes are built before the first input, so their start is not timed as the input's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Editor();
  SceneEditor();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tonepath::LevelEditor& editor = Editor();
  using GS = tonepath::GlobalState;
  LevelDataStatus* const kept[] = {nullptr, &GS::loadFromPositionStatus, &GS::loadFromClipboardStatus,
                                   &GS::saveToPositionStatus, &GS::saveToClipboardStatus};
  std::string first;
  const bool lays = Lays(text);
  for (int source = 0; source < 5; ++source) {
    for (LevelDataStatus* field : kept) {
      if (field != nullptr) *field = LevelDataStatus::UnknownData;
    }
    const std::string shown = editor.GetStatusTextFromData(text, static_cast<LevelDataSource>(source));
    if (source == 0) first = shown;
    if (shown != first) std::abort();  // one answer whatever the source
    for (int other = 1; other < 5; ++other) {
      const LevelDataStatus status = *kept[other];
      if (other != source && status != LevelDataStatus::UnknownData) std::abort();
      if (other == source && status == LevelDataStatus::UnknownData) std::abort();
    }
    const bool ok = shown.rfind("C ", 0) == 0;
    if (!ok && shown != "empty" && shown != "wrong" && shown != "size" && shown != "colours") std::abort();
    if (ok != lays) std::abort();
  }
  PasteIntoTheEditor(text);
  return 0;
}
