#include "platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {

// Sets an environment variable for the life of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(SdlAudioDeviceTest, UnknownDriverFallsBackToTheDummyDevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  AudioMixer mixer;
  SdlAudioDevice device(mixer);
  ASSERT_TRUE(device.Open());
  EXPECT_EQ(device.driverName(), "dummy");
  EXPECT_GT(mixer.bufferSize(), 0);
  EXPECT_EQ(mixer.sampleRate(), AudioMixer::kDefaultSampleRate);
}

TEST(SdlAudioDeviceTest, EachFrameTopsTheQueueUpFromTheMixer) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  AudioMixer mixer;
  AudioChannel channel(mixer);
  channel.SetClip(MakeClip("long", mixer.sampleRate(), std::vector<float>(441000, 0.1f)));
  channel.Play();
  SdlAudioDevice device(mixer);
  Engine engine;
  device.Install(engine);
  ASSERT_TRUE(device.isOpen());
  engine.Step(1.0f / 30.0f);
  // The queue is filled to its target at once (the dummy device may already have taken a little).
  EXPECT_GT(device.queuedFrames(), 0);
  EXPECT_LE(device.queuedFrames(), device.targetQueuedFrames());
  EXPECT_GE(channel.time(), static_cast<float>(device.targetQueuedFrames() - 1) / static_cast<float>(mixer.sampleRate()));
  // A second pump right away adds only what the device has used since.
  const float before = channel.time();
  device.Pump();
  EXPECT_LT(channel.time() - before, 0.05f);
}

}  // namespace
}  // namespace platform
