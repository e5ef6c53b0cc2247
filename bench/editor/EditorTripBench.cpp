// The trip from the main menu into the editor and back, headless, as the player makes it: the EDITOR
// button's handler, the slide-out and the scene load behind the loading panel, then the editor's exit
// (nothing drawn, so no question) and the load of the main scene. One iteration is one whole trip, every
// frame stepped at 1/30 s; "frames" counts the frames a trip takes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/GameConst.h"
#include "editor/LevelEditor.h"
#include "menus/GUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TextResources.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"

namespace {

// Steps until the named scene is the active one and its first frame has run; the frames it took, or -1
// when it did not come within a few seconds.
int StepInto(platform::Engine& engine, const std::string& scene) {
  for (int frames = 1; frames <= 300; ++frames) {
    engine.Step(1.0f / 30.0f);
    if (platform::SceneManager::GetActiveScene().name() == scene) {
      engine.Step(1.0f / 30.0f);
      return frames + 1;
    }
  }
  return -1;
}

void BM_MainEditorMainRoundTrip(benchmark::State& state) {
  const auto root = std::filesystem::temp_directory_path() / "tonepath-bench-editor-trip";
  std::filesystem::create_directories(root);
  platform::DataFolder::SetOverride(root);
  platform::PlayerPrefs::ResetShared();
  platform::TextResources::SetRoot(std::filesystem::path(TONEPATH_SOURCE_DIR) / "data");
  platform::Engine engine;
  tonepath::RegisterGameScenes();
  platform::SceneManager::LoadScene(tonepath::kMainSceneName);
  for (int i = 0; i < 60; ++i) engine.Step(1.0f / 30.0f);  // the opening fade and the main menu's slide-in

  int frames = 0;
  for (auto _ : state) {
    platform::FindObjectByName("GUIManager")->GetComponent<tonepath::GUIManager>()->LoadEditor();
    const int in = StepInto(engine, tonepath::GameConst::levelEditorSceneName);
    platform::FindObjectByName("LevelEditor")->GetComponent<tonepath::LevelEditor>()->ExitEditorButton();
    const int out = StepInto(engine, tonepath::kMainSceneName);
    if (in < 0 || out < 0) {
      state.SkipWithError("a scene did not come");
      break;
    }
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 30.0f);  // the main menu's slide-in, its buttons live again
    frames = in + out + 30;
  }
  state.counters["frames"] = frames;
  platform::TextResources::SetRoot({});
  platform::DataFolder::SetOverride({});
  platform::PlayerPrefs::ResetShared();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}
BENCHMARK(BM_MainEditorMainRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
