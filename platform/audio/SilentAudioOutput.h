#pragma once
// The audio output of a backend with no sound device (headless runs, tests, a machine whose device will
// not open): once per frame it advances the mixer by the frame's real time and drops the samples, so clips
// still end, loops still turn and every source's state moves exactly as it would with a device.

namespace platform {

class AudioMixer;
class Engine;

class SilentAudioOutput {
 public:
  explicit SilentAudioOutput(AudioMixer& mixer);
  ~SilentAudioOutput();
  SilentAudioOutput(const SilentAudioOutput&) = delete;
  SilentAudioOutput& operator=(const SilentAudioOutput&) = delete;

  // Registers the per-frame advance with the engine; undone by the destructor.
  void Install(Engine& engine);

 private:
  AudioMixer& mixer_;
  Engine* engine_ = nullptr;
  int serviceId_ = 0;
};

}  // namespace platform
