#include "audio/SoundDeactivator.h"

#include <algorithm>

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

void SoundDeactivator::Update() {
  if (myAudioSource == nullptr) return;
  const float volume = myAudioSource->volume();
  if (fadingOut) {
    if (volume > 0.0f) {
      myAudioSource->SetVolume(std::max(0.0f, volume - kFadeStep));
    } else {
      fadingOut = false;
      gameObject().SetActive(false);
      return;
    }
  } else if (fadingIn) {
    if (volume < 1.0f) {
      myAudioSource->SetVolume(std::min(1.0f, volume + kFadeStep));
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
