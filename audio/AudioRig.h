#pragma once
// The audio part of a scene, as the game's scenes build it: an "AudioManager" object with its eight
// sources as children (the music source on the mixer's "Music" group, the rest on "SFX"), every clip taken
// from the synthesised sound bank, the parent "AudioSources" for pooled tone players, and an inactive
// "TonePlayer" template (a play-on-activate source and its SoundDeactivator). The caller adds the scene
// references the manager cannot know (`guiManager`).

namespace platform {
class AudioMixer;
class Scene;
namespace synth {
class SoundBank;
}
}  // namespace platform

namespace tonepath {

class AudioManager;

AudioManager& BuildAudioManager(platform::Scene& scene, platform::AudioMixer& mixer, const platform::synth::SoundBank& bank);
// The same on the shared mixer and sound bank.
AudioManager& BuildAudioManager(platform::Scene& scene);

}  // namespace tonepath
