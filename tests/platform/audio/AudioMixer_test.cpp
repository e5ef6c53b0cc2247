#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"

namespace platform {
namespace {

class MixerTest : public ::testing::Test {
 protected:
  std::vector<float> Render(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer.Render(out);
    return out;
  }
  float Left(const std::vector<float>& out, int frame) { return out[static_cast<std::size_t>(frame) * 2]; }
  // A cut-off sound dies away within this many frames (about 6 ms), then the output is silent.
  static constexpr int kCutFrames = 256;
  void ExpectSilentAfterTheCut() {
    Render(kCutFrames);
    for (float s : Render(64)) EXPECT_EQ(s, 0.0f);
  }

  AudioMixer mixer{44100, 256};
};

AudioClipPtr Ramp(int frames, float step, int rate = 44100) {
  std::vector<float> s;
  for (int i = 0; i < frames; ++i) s.push_back(step * static_cast<float>(i + 1));
  return MakeClip("ramp", rate, std::move(s));
}

TEST_F(MixerTest, KnownClipAtKnownVolumeGivesExactSamples) {
  AudioChannel channel(mixer);
  channel.SetClip(Ramp(8, 0.1f));
  channel.SetVolume(0.5f);
  channel.SetOutputGroup(mixer.FindGroup("SFX"));
  ASSERT_TRUE(mixer.SetFloat("sfxVol", 20.0f * std::log10(0.5f)));
  channel.Play();
  const auto out = Render(10);
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(out[static_cast<std::size_t>(2 * i)], 0.1f * static_cast<float>(i + 1) * 0.25f, 1e-6f) << i;
    EXPECT_EQ(out[static_cast<std::size_t>(2 * i)], out[static_cast<std::size_t>(2 * i + 1)]);
  }
  EXPECT_EQ(Left(out, 8), 0.0f);
  EXPECT_FALSE(channel.isPlaying());
}

TEST_F(MixerTest, ExposedParametersScaleTheirGroupAndMinusEightyIsSilence) {
  AudioChannel sfx(mixer), music(mixer);
  sfx.SetClip(Ramp(4, 0.15f));
  music.SetClip(Ramp(4, 0.15f));
  sfx.SetOutputGroup(mixer.FindGroup("SFX"));
  music.SetOutputGroup(mixer.FindGroup("Music"));
  ASSERT_TRUE(mixer.SetFloat("sfxVol", -80.0f));
  ASSERT_TRUE(mixer.SetFloat("musicVol", 0.0f));
  EXPECT_FALSE(mixer.SetFloat("noSuchVol", 0.0f));
  float level = 1.0f;
  ASSERT_TRUE(mixer.GetFloat("sfxVol", level));
  EXPECT_EQ(level, -80.0f);
  sfx.Play();
  music.Play();
  const auto out = Render(4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Left(out, i), 0.15f * static_cast<float>(i + 1), 1e-6f);
  // The master level sits above both.
  mixer.SetFloat("masterVol", -80.0f);
  music.Play();
  const auto silent = Render(4);
  for (float s : silent) EXPECT_EQ(s, 0.0f);
}

TEST_F(MixerTest, LoopingClipWrapsAndAPlainOneEnds) {
  AudioChannel looping(mixer);
  looping.SetClip(Ramp(3, 0.1f));
  looping.SetLoop(true);
  looping.Play();
  const auto out = Render(7);
  const float expected[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(Left(out, i), expected[i], 1e-6f) << i;
  EXPECT_TRUE(looping.isPlaying());
  looping.Stop();
  EXPECT_FALSE(looping.isPlaying());
  ExpectSilentAfterTheCut();
}

TEST_F(MixerTest, OneShotsFollowTheSourceAndStopWithIt) {
  AudioChannel channel(mixer);
  const auto own = Ramp(100, 0.001f);
  channel.SetClip(own);
  channel.SetVolume(0.5f);
  channel.PlayOneShot(Ramp(100, 0.002f));
  EXPECT_FALSE(channel.isPlaying());  // a one-shot is not the source's own clip
  EXPECT_EQ(channel.clip(), own);
  auto out = Render(2);
  EXPECT_NEAR(Left(out, 0), 0.001f, 1e-7f);
  EXPECT_NEAR(Left(out, 1), 0.002f, 1e-7f);
  channel.Play();  // restarting the own clip leaves the one-shot sounding
  out = Render(1);
  EXPECT_NEAR(Left(out, 0), 0.5f * (0.006f + 0.001f), 1e-7f);
  channel.Stop();
  EXPECT_FALSE(channel.hasSound());
  ExpectSilentAfterTheCut();
}

TEST_F(MixerTest, PauseHoldsThePositionOfClipAndOneShots) {
  AudioChannel channel(mixer);
  channel.SetClip(Ramp(1000, 0.0005f));
  channel.Play();
  channel.PlayOneShot(Ramp(1000, 0.0001f));
  Render(3);
  channel.Pause();
  EXPECT_FALSE(channel.isPlaying());
  EXPECT_TRUE(channel.isPaused());
  // What sounded dies away as after a stop; then nothing moves.
  const auto fading = Render(kCutFrames);
  EXPECT_NEAR(Left(fading, 0), 0.0006f * 4.0f, 1e-6f);
  for (float s : Render(100)) EXPECT_EQ(s, 0.0f);
  EXPECT_FLOAT_EQ(channel.time(), 3.0f / 44100.0f);

  channel.UnPause();
  EXPECT_TRUE(channel.isPlaying());
  const auto resumed = Render(kCutFrames + 1);
  EXPECT_EQ(Left(resumed, 0), 0.0f);  // rises from silence...
  for (int i = 1; i <= kCutFrames; ++i) EXPECT_LT(Left(resumed, i) - Left(resumed, i - 1), 0.0006f * 3.0f) << i;
  // ...and goes on from where it stopped, clip and one-shot alike.
  EXPECT_NEAR(Left(resumed, kCutFrames), 0.0006f * static_cast<float>(3 + kCutFrames + 1), 1e-5f);
}

TEST_F(MixerTest, ClipAtAnotherRateIsResampled) {
  AudioChannel channel(mixer);
  channel.SetClip(Ramp(4, 0.1f, 22050));
  channel.Play();
  const auto out = Render(8);
  const float expected[] = {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.2f};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(Left(out, i), expected[i], 1e-6f) << i;
  EXPECT_FALSE(channel.isPlaying());
}

TEST_F(MixerTest, VolumeChangeGlidesInsteadOfJumping) {
  AudioChannel channel(mixer);
  channel.SetClip(MakeClip("dc", 44100, std::vector<float>(2000, 0.5f)));
  channel.Play();
  Render(10);
  channel.SetVolume(0.0f);
  const auto out = Render(300);
  EXPECT_GT(Left(out, 0), 0.49f);
  for (int i = 1; i < 300; ++i) EXPECT_LE(Left(out, i) - Left(out, i - 1), 1e-6f);
  EXPECT_LT(Left(out, 128), 0.26f);
  EXPECT_NEAR(Left(out, 299), 0.0f, 1e-6f);
}

TEST_F(MixerTest, CutSoundFadesOutInsteadOfStoppingDead) {
  AudioChannel channel(mixer);
  channel.SetClip(MakeClip("dc", 44100, std::vector<float>(4000, 0.5f)));
  channel.Play();
  Render(10);
  channel.Stop();
  EXPECT_FALSE(channel.isPlaying());
  EXPECT_FALSE(channel.hasSound());
  const auto out = Render(kCutFrames + 10);
  EXPECT_GT(Left(out, 0), 0.49f);
  for (int i = 1; i < kCutFrames + 10; ++i) {
    EXPECT_LE(Left(out, i), Left(out, i - 1)) << i;
    EXPECT_LT(Left(out, i - 1) - Left(out, i), 0.5f / kCutFrames + 1e-6f) << i;
  }
  EXPECT_EQ(Left(out, kCutFrames), 0.0f);

  // Restarting a clip still sounding: the old sound fades under the new one, which starts from its beginning.
  channel.SetClip(Ramp(2000, 0.0002f));
  channel.Play();
  Render(1000);
  channel.Play();
  const auto restarted = Render(2);
  EXPECT_NEAR(Left(restarted, 0), 0.0002f + 0.2002f, 1e-4f);
  EXPECT_TRUE(channel.isPlaying());

  // A paused sound is not heard, so stopping it makes nothing.
  channel.Pause();
  Render(kCutFrames);
  channel.Stop();
  for (float s : Render(16)) EXPECT_EQ(s, 0.0f);
}

TEST_F(MixerTest, LoudSumsBendBelowFullScaleAndQuietOnesPassExactly) {
  struct Case {
    float each;  // two channels play this together
    float low, high;
  };
  const Case cases[] = {
      {0.3f, 0.6f, 0.6f},       // below the knee: untouched
      {0.5f, 0.93f, 0.95f},     // 1.0 mixed
      {0.8f, 0.99f, 1.0f},      // 1.6 mixed
      {-0.8f, -1.0f, -0.99f},
      {4.0f, 0.999f, 1.0f},     // far over: never past full scale
  };
  float previous = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.each);
    AudioChannel a(mixer), b(mixer);
    for (AudioChannel* channel : {&a, &b}) {
      channel->SetClip(MakeClip("loud", 44100, {c.each}));
      channel->Play();
    }
    const float out = Left(Render(1), 0);
    EXPECT_GE(out, c.low);
    EXPECT_LE(out, c.high);
    if (c.each > 0.0f) {
      EXPECT_GT(out, previous);  // louder in, louder out
      previous = out;
    }
  }
}

TEST_F(MixerTest, AdvanceTimeCarriesPartFramesSoThirtyFramesMakeOneSecond) {
  AudioChannel channel(mixer);
  channel.SetClip(MakeClip("long", 44100, std::vector<float>(88200, 0.1f)));
  channel.Play();
  for (int i = 0; i < 30; ++i) mixer.AdvanceTime(1.0 / 30.0);
  EXPECT_NEAR(channel.time(), 1.0f, 1.0f / 44100.0f);
}

// The headless clock advances without mixing; every voice, cut-off fade, loop and volume glide must end
// exactly where rendering the same frames leaves it, or the sound after it would differ.
TEST_F(MixerTest, AdvancingWithoutMixingLeavesEveryVoiceWhereRenderingWould) {
  struct Case {
    const char* name;
    int frames;  // advanced or rendered before the comparison
  };
  const Case cases[] = {{"within one buffer", 100}, {"across buffers", 700}, {"past the one-shot's end", 3000},
                        {"round the loop twice", 9000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<float>> heard;
    for (const bool mix : {true, false}) {
      AudioMixer m{44100, 256};
      AudioChannel music(m), effects(m);
      music.SetClip(Ramp(4000, 1e-4f, 22050));
      music.SetLoop(true);
      music.Play();
      effects.PlayOneShot(Ramp(2500, 2e-4f), 0.5f);
      m.Advance(c.frames / 2);
      if (mix) {
        std::vector<float> out(static_cast<std::size_t>(c.frames - c.frames / 2) * 2);
        m.Render(out);
      } else {
        m.Advance(c.frames - c.frames / 2);
      }
      music.SetVolume(0.25f);  // a glide that starts from the gain reached so far
      effects.Stop();          // a cut that fades from it
      std::vector<float> after(1024);
      m.Render(after);
      heard.push_back(after);
    }
    EXPECT_EQ(heard[0], heard[1]);
  }
}

TEST_F(MixerTest, AClipFromASourceIsRenderedOnceWhenFirstMixedAndNotByAdvancing) {
  int renders = 0;
  auto clip = std::make_shared<const AudioClip>("made later", 44100, 1, 300, [&renders] {
    ++renders;
    return std::vector<float>(200, 0.25f);  // short of the length it promised: the rest is silence
  });
  EXPECT_EQ(clip->frames(), 300);
  AudioChannel channel(mixer);
  channel.SetClip(clip);
  channel.Play();
  mixer.Advance(100);
  EXPECT_EQ(renders, 0);
  EXPECT_FALSE(clip->samplesMade());
  const std::vector<float> out = Render(256);
  EXPECT_EQ(renders, 1);
  EXPECT_FLOAT_EQ(Left(out, 0), 0.25f);
  EXPECT_FLOAT_EQ(Left(out, 99), 0.25f);
  EXPECT_EQ(Left(out, 100), 0.0f);
  EXPECT_EQ(clip->sampleCount(), 300u);
  channel.PlayOneShot(clip);
  Render(64);
  EXPECT_EQ(renders, 1);
}

TEST_F(MixerTest, ChannelsOutlivingTheirMixerAreSafe) {
  auto doomed = std::make_unique<AudioMixer>();
  AudioChannel channel(*doomed);
  AudioChannel copy(channel);
  EXPECT_EQ(doomed->channelCount(), 2u);
  doomed.reset();
  channel.Play();  // must neither crash nor reach the freed mixer
  SUCCEED();
}

}  // namespace
}  // namespace platform
