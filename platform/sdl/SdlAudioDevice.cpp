#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * static_cast<int>(sizeof(float));
}  // namespace

SdlAudioDevice::SdlAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}

SdlAudioDevice::~SdlAudioDevice() {
  if (engine_ != nullptr && Engine::CurrentOrNull() == engine_ && serviceId_ != 0) engine_->RemoveFrameService(serviceId_);
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::TryOpen() {
  SDL_AudioSpec want{};
  want.freq = mixer_.sampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = static_cast<Uint16>(std::clamp(mixer_.bufferSize(), 256, 4096));
  want.callback = nullptr;  // queued from the main thread
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return false;
  // No changes were allowed, so SDL converts to the card's format; the buffer size is what it chose.
  mixer_.SetOutputFormat(want.freq, have.samples > 0 ? have.samples : want.samples);
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver != nullptr ? driver : "";
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

bool SdlAudioDevice::Open() {
  if (device_ != 0) return true;
  if (!subsystemStarted_) subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (subsystemStarted_ && TryOpen()) return true;
  // No sound card (a server, a container) or a driver that will not start: the dummy driver keeps the
  // same timing with no sound. The override outranks SDL_AUDIODRIVER and is dropped once it has served.
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (subsystemStarted_ && TryOpen()) return true;
  driver_.clear();
  return false;
}

int SdlAudioDevice::queuedFrames() const {
  return device_ != 0 ? static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kBytesPerFrame : 0;
}

int SdlAudioDevice::targetQueuedFrames() const {
  // The device's own buffer plus two frames at 30 frames a second, so a slow frame does not starve it.
  return mixer_.bufferSize() + mixer_.sampleRate() / 15;
}

void SdlAudioDevice::Pump() {
  if (device_ == 0) return;
  const int missing = targetQueuedFrames() - queuedFrames();
  if (missing <= 0) return;
  buffer_.resize(static_cast<std::size_t>(missing) * kChannels);
  mixer_.Render(buffer_);
  SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

void SdlAudioDevice::Install(Engine& engine) {
  if (engine_ != nullptr || silent_ != nullptr) return;
  if (device_ == 0 && !Open()) {
    silent_ = std::make_unique<SilentAudioOutput>(mixer_);
    silent_->Install(engine);
    return;
  }
  engine_ = &engine;
  serviceId_ = engine.AddFrameService(ServicePhase::AfterLateUpdate, [this] { Pump(); });
}

}  // namespace platform
