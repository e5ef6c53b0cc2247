// The editor's steps that grow with the level: rebuilding the largest grid with warm pools (every size
// change and clean does it), recording a level of sixteen paths that cover a 12 x 12 grid (after every
// stroke), and laying such a level onto the grid (every import).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/GameConst.h"
#include "editor/LevelEditor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/DataFolder.h"
#include "platform/store/TextResources.h"
#include "scenes/EditorScene.h"

namespace {

// The editor scene with the shipped texts and levels and a store in a scratch folder.
struct Editor {
  Editor() {
    root = std::filesystem::temp_directory_path() / ("tonepath_editor_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    platform::TextResources::SetRoot(std::filesystem::path(TONEPATH_SOURCE_DIR) / "data");
    platform::DataFolder::SetOverride(root);
    platform::SceneManager::RegisterScene(tonepath::GameConst::levelEditorSceneName, tonepath::BuildEditorScene);
    platform::SceneManager::LoadScene(tonepath::GameConst::levelEditorSceneName);
    engine.Step(1.0f / 30.0f);
    editor = platform::FindObjectByName("LevelEditor")->GetComponent<tonepath::LevelEditor>();
  }
  ~Editor() {
    platform::TextResources::SetRoot({});
    platform::DataFolder::SetOverride({});
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  std::filesystem::path root;
  platform::Engine engine;
  tonepath::LevelEditor* editor = nullptr;
};

void BM_ResetGrid12x12WarmPools(benchmark::State& state) {
  Editor e;
  e.editor->gridSizeSelected = 12;
  e.editor->ResetGrid();  // grows the pool to 144 cells once
  const long copies = e.editor->pools.copiesMade();
  for (auto _ : state) {
    e.editor->ResetGrid();
    benchmark::DoNotOptimize(e.editor->colorData.data());
  }
  if (e.editor->pools.copiesMade() != copies) state.SkipWithError("a warm rebuild made new cells");
}
BENCHMARK(BM_ResetGrid12x12WarmPools)->Unit(benchmark::kMicrosecond);

// Sixteen paths of nine cells along a snake through the 12 x 12 grid: every cell on a path.
void BM_RecordData16Paths(benchmark::State& state) {
  Editor e;
  e.editor->gridSizeSelected = 12;
  e.editor->ResetGrid();
  for (int i = 0; i < 144; ++i) {
    const int y = i / 12;
    const int x = y % 2 == 0 ? i % 12 : 11 - i % 12;
    e.editor->paths[static_cast<std::size_t>(1 + i / 9)].push_back({x, y});
  }
  for (auto _ : state) {
    e.editor->RecordData(false);
    benchmark::DoNotOptimize(e.editor->tempLevel);
  }
  if (!e.editor->IsCurrentlyEditedLevelDataCorrect()) state.SkipWithError("the recorded level fails the check");
  state.counters["bytes"] = static_cast<double>(e.editor->tempLevel.ToCompact().size());
}
BENCHMARK(BM_RecordData16Paths)->Unit(benchmark::kMicrosecond);

// The same sixteen paths as a level text, laid onto the grid by the loader of every import.
void BM_LoadLevelIntoEditor16PathsOn12x12(benchmark::State& state) {
  Editor e;
  e.editor->gridSizeSelected = 12;
  e.editor->ResetGrid();
  for (int i = 0; i < 144; ++i) {
    const int y = i / 12;
    const int x = y % 2 == 0 ? i % 12 : 11 - i % 12;
    e.editor->paths[static_cast<std::size_t>(1 + i / 9)].push_back({x, y});
  }
  e.editor->RecordData(false);
  const std::string level = e.editor->tempLevel.ToCompact();
  const long copies = e.editor->pools.copiesMade();
  for (auto _ : state) {
    if (!e.editor->LoadLevelIntoEditor(true, level)) state.SkipWithError("the level was refused");
    benchmark::DoNotOptimize(e.editor->colorData.data());
  }
  if (e.editor->tempLevel.ToCompact() != level) state.SkipWithError("the loaded level records differently");
  if (e.editor->pools.copiesMade() != copies) state.SkipWithError("a load made new cells");
}
BENCHMARK(BM_LoadLevelIntoEditor16PathsOn12x12)->Unit(benchmark::kMicrosecond);

}  // namespace
