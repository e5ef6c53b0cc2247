// Frame cost and start-up of the game on the headless backend, and the engine's own cost per object.
//   build/release/bench/engine/engine_bench

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputFrameService.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Keeps the benchmarks away from the player's own data folder.
void UseScratchDataFolder() {
  static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tonepath-bench";
  platform::DataFolder::SetOverride(folder);
  platform::PlayerPrefs::ResetShared();
}

// The game as `tonepath --headless` runs it: the engine with the input frame service and the silent sound
// output, the main scene loaded and its first frame stepped.
struct HeadlessGame {
  platform::Engine engine;
  platform::SilentAudioOutput sound{platform::AudioMixer::Shared()};

  HeadlessGame() {
    platform::InputFrameService::Attach(engine);
    sound.Install(engine);
    tonepath::RegisterGameScenes();
    platform::SceneManager::LoadScene(tonepath::kMainSceneName);
    engine.Step(kFrame);
  }
};

// One frame of the main scene once the launch fade has ended and the main menu is up.
void BM_HeadlessFrame(benchmark::State& state) {
  UseScratchDataFolder();
  HeadlessGame game;
  for (int i = 0; i < 150; ++i) game.engine.Step(kFrame);
  for (auto _ : state) game.engine.Step(kFrame);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// From nothing to the end of the first frame: engine, scene registry, main scene build, its records and
// texts loaded, wake-up and the first frame. Tearing the game down is not counted. What the process makes
// once (the synthesised sound clips) is made in the first iteration only, so this is a warm start; a cold
// start of the whole program is `time build/release/app/tonepath --headless --frames 1`.
void BM_StartupToFirstFrame(benchmark::State& state) {
  UseScratchDataFolder();
  for (auto _ : state) {
    auto game = std::make_unique<HeadlessGame>();
    benchmark::DoNotOptimize(game->engine.activeScene().rootCount());
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

class Spinner : public platform::Behaviour {
 public:
  void Update() override { transform().localEulerZ += 1.0f; }
  platform::Routine Tick() {
    for (;;) co_await platform::WaitFrame{};
  }
};

// The engine's cost per frame for a board-sized scene: N objects under a few parents, each with a
// behaviour, and as many routines waiting a frame.
void BM_FrameWithObjects(benchmark::State& state) {
  platform::Engine engine;
  const auto count = static_cast<int>(state.range(0));
  platform::GameObject& board = engine.activeScene().CreateObject("Board");
  for (int i = 0; i < count; ++i) {
    platform::GameObject& cell = board.CreateChild("Cell" + std::to_string(i));
    auto& spinner = cell.AddComponent<Spinner>();
    spinner.StartRoutine(spinner.Tick());
  }
  engine.Step(kFrame);
  for (auto _ : state) engine.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithObjects)->Arg(144)->Arg(1000)->Arg(5000);

}  // namespace
