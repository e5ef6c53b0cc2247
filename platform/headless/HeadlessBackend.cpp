/*
 * Steps the engine with a computed frame length instead of a measured one; the engine is held by
 * reference and used again by the destructor, so it must outlive the backend.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StopSignals.h"
#include "platform/sdl/SdlCameraTargets.h"

namespace platform {

HeadlessBackend::HeadlessBackend(Engine& engine) : engine_(engine) { SdlCameraTargets::Install(engine_); }

HeadlessBackend::~HeadlessBackend() { engine_.SetTargetRenderer(nullptr); }

float HeadlessBackend::FrameSeconds() {
  const int rate = Application::targetFrameRate;
  return rate > 0 ? 1.0f / static_cast<float>(rate) : 1.0f / 60.0f;
}

// The stop conditions are tested between frames, so a started frame completes. With `frames` at 0
// or below nothing is stepped, but the engine is still shut down.
std::int64_t HeadlessBackend::Run(std::int64_t frames) {
  const StopSignals signals;
  std::int64_t ran = 0;
  while (ran < frames && !Application::quitRequested()) {
    if (StopSignals::caught() != 0) {
      Application::Quit();
      break;
    }
    // Read every frame: the game sets the target frame rate while it starts.
    engine_.Step(FrameSeconds());
    ++ran;
  }
  stoppedBy_ = StopSignals::caught();
  engine_.Shutdown();
  return ran;
}

}  // namespace platform
