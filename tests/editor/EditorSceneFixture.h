#pragma once
// The editor scene as the game loads it, with the shipped data (levels and texts) and a save folder of its
// own, stepped frame by frame at 30 frames a second. Strokes go to DragInEditor at the world points of the
// grid cells' centres, as the editor's input will send them. Named clips tell which sounds played.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "core/GameData.h"
#include "editor/DragInEditor.h"
#include "editor/EditorGrid.h"
#include "core/GameConst.h"
#include "editor/LevelEditor.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDrawList.h"
#include "scenes/GameScenes.h"
#include "scenes/EditorScene.h"
#include "tests/support/GameFolders.h"

namespace tonepath::test {

using Cells = std::vector<std::pair<int, int>>;

class EditorSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folders_.emplace("editor");
    GameData::Instance() = GameData();
    BeforeLoad();
    RegisterGameScenes();
    LoadEditor();
  }
  void TearDown() override { folders_.reset(); }
  // Runs before the scene is loaded: a test sets the saved settings or installs a drawing here.
  virtual void BeforeLoad() {}

  void LoadEditor() {
    platform::SceneManager::LoadScene(GameConst::levelEditorSceneName);
    Step();  // the load, then every Start
    editor = platform::FindObjectByName("LevelEditor")->GetComponent<LevelEditor>();
    drag = platform::FindObjectByName("DragInEditor")->GetComponent<DragInEditor>();
    audio = AudioManager::Instance();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 30.0f);
  }

  // ---- The grid ----
  platform::GameObject* Cell(int x, int y) const { return FindGridCell(editor->container, x + y * editor->gridSizeX); }
  // The world point of the centre of grid cell (x, y).
  platform::Vec2 CellPoint(int x, int y) const {
    const platform::GameObject* cell = Cell(x, y);
    if (cell == nullptr) {
      ADD_FAILURE() << "no grid cell " << x << "," << y;
      return {};
    }
    return cell->transform().position().xy();
  }
  // One stroke: pressed on the first cell, moved through the others, released on the last.
  void Stroke(const Cells& cells) {
    drag->OnMouseDownNew(CellPoint(cells.front().first, cells.front().second));
    for (std::size_t i = 1; i < cells.size(); ++i) drag->OnMouseDragNew(CellPoint(cells[i].first, cells[i].second));
    drag->OnMouseUpNew(CellPoint(cells.back().first, cells.back().second));
  }
  // Strokes in one colour after another.
  void Draw(const std::vector<std::pair<int, Cells>>& pairs) {
    for (const auto& [colour, cells] : pairs) {
      editor->ClickDotColor(colour);
      Stroke(cells);
    }
  }
  // The shown colour of a cell's "gridin" and whether its dot shows.
  platform::Color32 CellColour(int x, int y) const {
    const platform::GameObject* cell = Cell(x, y);
    return cell != nullptr ? GridCellColour(*cell)->color.ToColor32() : platform::Color32{};
  }
  bool DotShown(int x, int y) const {
    const platform::GameObject* cell = Cell(x, y);
    return cell != nullptr && GridCellDot(*cell)->enabled;
  }

  // ---- Widgets ----
  static platform::GameObject* Find(const std::string& name) { return platform::FindObjectByName(name); }
  static bool Shown(const std::string& name) {
    const platform::GameObject* o = Find(name);
    return o != nullptr && o->activeInHierarchy();
  }
  // Presses and releases the pointer on the centre of a drawn widget, as a click reaches the buttons.
  void Click(const std::string& name) {
    const platform::GameObject* object = Find(name);
    for (const platform::UiDrawItem& item : platform::CollectUiDrawItems()) {
      if (&item.graphic->gameObject() != object) continue;
      const platform::Vec2 at{item.rect.x + item.rect.width * 0.5f, item.rect.y + item.rect.height * 0.5f};
      platform::EventSystem::current()->PointerDown(at);
      platform::EventSystem::current()->PointerUp(at);
      Step();
      return;
    }
    ADD_FAILURE() << name << " is not drawn";
  }
  std::string JsonText() const { return editor->jsonField->text(); }
  bool TestButtonOn() const { return editor->editorMainTestButton->interactable; }

  // ---- Sounds ----
  // The clips the editor's sources were asked to play since the last call, by name: each source's own
  // clip while it plays, then the one-shots laid over it. The sources are stopped for the next call.
  std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    for (platform::AudioSource* s : {audio->UIClickASource, audio->UISoundsASource, audio->inGameSoundsASource}) {
      if (s->isPlaying() && s->clip()) names.push_back(s->clip()->name());
      for (const auto& c : s->oneShotClips()) names.push_back(c->name());
      s->Stop();
    }
    return names;
  }

  platform::Engine engine;
  LevelEditor* editor = nullptr;
  DragInEditor* drag = nullptr;
  AudioManager* audio = nullptr;
  std::optional<GameFolders> folders_;
};

}  // namespace tonepath::test
