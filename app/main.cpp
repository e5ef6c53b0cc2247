// tonepath: picks the backend from the command line, loads the first scene and runs the frame loop.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CommandLine.h"
#include "DevSession.h"
#include "menus/GUIManager.h"
#include "platform/ads/AdvertScript.h"
#include "platform/ads/AdvertSdk.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteCanvas.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/InputFrameService.h"
#include "platform/sdl/SdlAdvertOverlay.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlInputDevices.h"
#include "platform/sdl/SdlUiDrawing.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"

namespace {

// Development: the autoplay starts on the first GUI hub that has started, once.
void StartAutoplayOnTheFirstHub(platform::Engine& engine) {
  auto service = std::make_shared<int>(0);
  *service = engine.AddFrameService(platform::ServicePhase::AfterLateUpdate, [&engine, service] {
    tonepath::GUIManager* hub = platform::FindObjectOfType<tonepath::GUIManager>();
    if (hub == nullptr) return;
    hub->StartAutoplayAndTakeSnapshots();
    engine.RemoveFrameService(*service);
  });
}

}  // namespace

int main(int argc, char** argv) {
  const tonepath::CommandLine line = tonepath::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (line.help) {
    std::fputs(tonepath::CommandLine::Usage(), stdout);
    return 0;
  }
  if (!line.error.empty()) {
    std::fprintf(stderr, "tonepath: %s\n%s", line.error.c_str(), tonepath::CommandLine::Usage());
    return 2;
  }

  if (!line.dataDir.empty()) platform::DataFolder::SetOverride(line.dataDir);
  for (const auto& [key, value] : line.settings) platform::Settings::Set(key, value);
  platform::Application::SetPersistentDataPath(platform::DataFolder::Path().string());
  // Opened before the first frame: it makes the data folder and takes its lock, and whatever keeps this
  // run from saving (no folder, a second instance, an unreadable store) is said at once.
  platform::PlayerPrefs::Shared();

  // A window plays sound and draws: the clips render on one worker from now on, the menu's song first,
  // and the sprites the scene makes are painted on another, while the scene is built and the window
  // opens. A quick quit stops them between two pieces.
  std::jthread clipRenderer;
  std::jthread spritePainter;
  if (!line.headless) {
    platform::SdlBackend::PrepareProcess();
    clipRenderer = std::jthread([](const std::stop_token& stop) { platform::synth::SoundBank::Shared().Prepare(stop); });
  }

  platform::Engine engine;
  platform::InputFrameService::Attach(engine);
  // The local advert SDK answers as the settings `ads.*` say; its callbacks reach the game at the start
  // of a frame.
  platform::AdvertSdk adverts(platform::AdvertScript::FromSettings());
  adverts.executor().Attach(engine);
  std::optional<tonepath::DevSession> session;
  if (!line.devSession.empty()) session.emplace(line.devSession, line.devSeed).Install(engine);
  if (!line.headless) platform::SdlUiDrawing::InstallGlyphs();
  tonepath::RegisterGameScenes();
  const std::string firstScene = line.scene.empty() ? tonepath::kMainSceneName : line.scene;
  if (!platform::SceneManager::LoadScene(firstScene)) {
    std::fprintf(stderr, "tonepath: there is no scene \"%s\"\n%s", firstScene.c_str(), tonepath::CommandLine::Usage());
    return 2;
  }
  if (line.devAutoplay) StartAutoplayOnTheFirstHub(engine);

  if (line.headless) {
    platform::HeadlessBackend backend(engine);
    // No sound device: the mixer still advances with the frames, so clips end and music moves on.
    platform::SilentAudioOutput sound(platform::AudioMixer::Shared());
    sound.Install(engine);
    backend.Run(*line.frames);
    // Stopped by a signal after the orderly quit: the shell's usual status for it, so a script stops too.
    return backend.stoppedBy() != 0 ? 128 + backend.stoppedBy() : 0;
  }
  tonepath::MakeGameSprites();
  spritePainter = std::jthread([](const std::stop_token& stop) { platform::PaintWaitingSprites(stop); });
  platform::SdlBackend backend(engine);
  std::string error;
  if (!backend.Open("tonepath", error)) {
    std::fprintf(stderr, "tonepath: %s\n", error.c_str());
    return 1;
  }
  const platform::SdlInputDevices inputDevices(backend);
  const platform::SdlUiDrawing ui(backend);
  const platform::SdlAdvertOverlay advertOverlay(backend, adverts);
  // Falls back to SDL's dummy driver, then to silence, when no sound card opens; the game runs the same.
  platform::SdlAudioDevice sound(platform::AudioMixer::Shared());
  sound.Install(engine);
  backend.Run(line.frames);
  return backend.stoppedBy() != 0 ? 128 + backend.stoppedBy() : 0;
}
