#include "platform/headless/HeadlessBackend.h"

#include <csignal>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/SdlCameraTargets.h"

namespace platform {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) { stopSignal = signal; }

// While a run lasts, Ctrl+C and a polite kill end it like a quit request, so the quit-time save happens.
// Each handler removes itself when it fires: a second signal ends the process at once if the game hangs.
class StopSignals {
 public:
  StopSignals() {
    stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    sigemptyset(&action.sa_mask);
    Catch(SIGINT, action, previousInt_);
    Catch(SIGTERM, action, previousTerm_);
  }
  ~StopSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  // A signal the run was started with ignored (a background job, nohup) stays ignored.
  static void Catch(int signal, const struct sigaction& action, struct sigaction& previous) {
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
  }

  struct sigaction previousInt_ {};
  struct sigaction previousTerm_ {};
};

}  // namespace

HeadlessBackend::HeadlessBackend(Engine& engine) : engine_(engine) { SdlCameraTargets::Install(engine_); }

HeadlessBackend::~HeadlessBackend() { engine_.SetTargetRenderer(nullptr); }

float HeadlessBackend::FrameSeconds() {
  const int rate = Application::targetFrameRate;
  return rate > 0 ? 1.0f / static_cast<float>(rate) : 1.0f / 60.0f;
}

std::int64_t HeadlessBackend::Run(std::int64_t frames) {
  const StopSignals signals;
  std::int64_t ran = 0;
  while (ran < frames && !Application::quitRequested()) {
    if (stopSignal != 0) {
      Application::Quit();
      break;
    }
    // Read every frame: the game sets the target frame rate while it starts.
    engine_.Step(FrameSeconds());
    ++ran;
  }
  stoppedBy_ = stopSignal;
  engine_.Shutdown();
  return ran;
}

}  // namespace platform
