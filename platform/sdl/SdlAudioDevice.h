#pragma once
// The sound card: opens SDL's default audio device (stereo float) and, once per frame, tops its queue up
// with what the mixer renders, keeping about two frames of sound ahead. When no real device opens it tries
// SDL's dummy driver; when that fails too the mixer runs on a SilentAudioOutput, so the game sounds
// nothing but behaves the same. The mixer renders on the main thread only; SDL's thread just plays the queue.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SilentAudioOutput.h"

namespace platform {

class AudioMixer;
class Engine;

class SdlAudioDevice {
 public:
  explicit SdlAudioDevice(AudioMixer& mixer);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens a device and tells the mixer its rate and buffer size; false when none opened.
  bool Open();
  bool isOpen() const { return device_ != 0; }
  // The SDL driver in use ("pulseaudio", "alsa", "dummy"), empty when none.
  const std::string& driverName() const { return driver_; }

  // Queues enough mixed sound to stay ahead of the device; one call per frame.
  void Pump();
  // Runs Pump after every frame, or the silent output when no device opened.
  void Install(Engine& engine);
  // Sample frames waiting in the device's queue.
  int queuedFrames() const;
  int targetQueuedFrames() const;

 private:
  bool TryOpen();

  AudioMixer& mixer_;
  std::uint32_t device_ = 0;
  bool subsystemStarted_ = false;
  std::string driver_;
  std::unique_ptr<SilentAudioOutput> silent_;
  Engine* engine_ = nullptr;
  int serviceId_ = 0;
  std::vector<float> buffer_;
};

}  // namespace platform
