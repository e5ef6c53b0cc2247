#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"

namespace platform {
class AudioSource;
}

namespace tonepath {

// Rides on every tone player: fades its source in or out by a fifth of full volume per frame and hides the
// player when its note ends or the fade-out is done, which gives the player back to the pool.
class SoundDeactivator : public platform::Cloneable<SoundDeactivator, platform::Behaviour> {
 public:
  static constexpr float kFadeStep = 0.2f;

  platform::AudioSource* myAudioSource = nullptr;
  bool fadingOut = false;
  bool fadingIn = false;

  void PlayAudioWithoutClickingNoise();
  void StopAudioWithoutClickingNoise();

  void Update() override;
  void OnDisable() override;
  void RemapReferences(const platform::CloneMap& map) override { myAudioSource = map.Map(myAudioSource); }
};

}  // namespace tonepath
