// A level in play: the cost of one headless frame, and the frames per second of the desktop backend's
// software drawing of it at the 1080 x 1920 reference size (offscreen driver, software renderer).
//   build/release/bench/menus/menus_bench
// The level is reached as a player reaches it: main menu, beginner pack, level 1, with one path drawn.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/GameData.h"
#include "core/GlobalState.h"
#include "menus/GUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/sdl/SdlOffscreenFrame.h"
#include "platform/sdl/SdlUiDrawing.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TextResources.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

void Steps(platform::Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.Step(kFrame);
}

// Loads the main scene with the shipped data and a scratch save folder, and starts level 1 of the
// beginner pack through the hub's own handlers; false when the level did not start.
bool StartLevel(platform::Engine& engine) {
  platform::DataFolder::SetOverride(std::filesystem::temp_directory_path() / "tonepath-bench-menus");
  platform::PlayerPrefs::ResetShared();
  platform::TextResources::SetRoot(std::filesystem::path(TONEPATH_SOURCE_DIR) / "data");
  tonepath::RegisterGameScenes();
  platform::SceneManager::LoadScene(tonepath::kMainSceneName);
  Steps(engine, 60);
  auto* gui = platform::FindObjectByName("GUIManager")->GetComponent<tonepath::GUIManager>();
  gui->ShowDifficultyMenu(true);
  Steps(engine, 45);
  gui->ShowLevelsMenu(0);
  Steps(engine, 45);
  tonepath::GameData::Instance().cLevel = 0;
  gui->StartGameButton(true);
  Steps(engine, 45);
  return tonepath::GlobalState::menuState == tonepath::MenuState::inGameMenu;
}

void BM_HeadlessFrameInPlay(benchmark::State& state) {
  platform::Engine engine;
  if (!StartLevel(engine)) {
    state.SkipWithError("the level did not start");
    return;
  }
  for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_HeadlessFrameInPlay)->Unit(benchmark::kMicrosecond);

void BM_SoftwareDrawingInPlay(benchmark::State& state) {
  platform::SdlUiDrawing::InstallGlyphs();
  platform::SdlOffscreenFrame frame(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
  if (!frame.ready()) {
    state.SkipWithError(frame.error().c_str());
    return;
  }
  platform::Engine engine;
  if (!StartLevel(engine)) {
    state.SkipWithError("the level did not start");
    return;
  }
  for (auto _ : state) {
    engine.Step(kFrame);
    frame.Draw();
    // Reading one pixel back makes the renderer finish the frame.
    benchmark::DoNotOptimize(frame.PixelAt(0, 0));
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoftwareDrawingInPlay)->Unit(benchmark::kMillisecond);

}  // namespace
