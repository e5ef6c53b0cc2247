#include "audio/SoundDeactivator.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace tonepath {

void SoundDeactivator::PlayAudioWithoutClickingNoise() {
  fadingOut = false;
  fadingIn = true;
  if (myAudioSource != nullptr) myAudioSource->SetVolume(0.0f);
}

void SoundDeactivator::StopAudioWithoutClickingNoise() {
  fadingOut = true;
  fadingIn = false;
}

namespace {
// Five steps of 0.2 from 1 leave 3e-8 in float, not 0; a step that ends this close to a limit lands on it,
// so every fade takes its five frames.
constexpr float kLanding = 1e-4f;
}  // namespace

void SoundDeactivator::Update() {
  if (myAudioSource == nullptr) return;
  const float volume = myAudioSource->volume();
  if (fadingOut) {
    if (volume > 0.0f) {
      const float lowered = volume - kFadeStep;
      myAudioSource->SetVolume(lowered < kLanding ? 0.0f : lowered);
    } else {
      fadingOut = false;
      gameObject().SetActive(false);
      return;
    }
  } else if (fadingIn) {
    if (volume < 1.0f) {
      const float raised = volume + kFadeStep;
      myAudioSource->SetVolume(raised > 1.0f - kLanding ? 1.0f : raised);
    } else {
      fadingIn = false;
    }
  }
  if (!myAudioSource->isPlaying()) {
    fadingOut = false;
    gameObject().SetActive(false);
  }
}

void SoundDeactivator::OnDisable() {
  fadingOut = false;
  fadingIn = false;
}

}  // namespace tonepath
