// The instrument-tone part of AudioManager: the note walk, the queue of sounding tone players and their pool.
#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/SoundDeactivator.h"
#include "core/SaveStore.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace tonepath {
namespace {
constexpr int kColourFour = 4;  // an instrument that keeps two notes sounding together
}  // namespace

int AudioManager::NoteIndex(int step, int noteCount) {
  if (noteCount <= 0) return -1;
  // One note has no walk; a negative step is treated as the dot itself. Both would otherwise divide by
  // zero or index outside the notes.
  if (noteCount == 1) return 0;
  const int s = std::max(step, 0);
  const int span = noteCount - 1;
  const int a = s % span;
  const int q = s / span;
  return q % 2 == 0 ? a : span - a;
}

void AudioManager::PlayInstrumentTone(std::int32_t colour, std::int32_t step) {
  if (!SaveStore::soundEnabled) return;
  if (SaveStore::simpleSounds) {
    if (inGameSoundsASource != nullptr) inGameSoundsASource->PlayOneShot(inGameDrawMusicClip);
    return;
  }
  if (colour < 1 || colour > static_cast<std::int32_t>(inGameInstrumentColorIdAClips.size())) return;
  const auto& clips = inGameInstrumentColorIdAClips[static_cast<std::size_t>(colour - 1)];
  const int note = NoteIndex(step, static_cast<int>(clips.size()));
  if (note < 0 || tonePlayerTemplate == nullptr) return;

  platform::GameObject* player = TakeFromPool(*tonePlayerTemplate);
  if (player == nullptr) return;
  auto* deactivator = player->GetComponent<SoundDeactivator>();
  platform::AudioSource* source = deactivator != nullptr ? deactivator->myAudioSource : nullptr;
  if (source == nullptr) source = player->GetComponent<platform::AudioSource>();
  if (source != nullptr) {
    source->SetClip(clips[static_cast<std::size_t>(note)]);
    source->SetVolume(0.0f);
  }
  if (deactivator != nullptr) deactivator->PlayAudioWithoutClickingNoise();
  player->SetActive(true);

  const std::size_t threshold = colour == kColourFour ? 2 : 1;
  if (toneQueue.size() >= threshold && toneQueue.front() != player) {
    platform::GameObject* oldest = toneQueue.front();
    toneQueue.pop_front();
    if (auto* fading = oldest->GetComponent<SoundDeactivator>()) fading->StopAudioWithoutClickingNoise();
  }
  if (std::find(toneQueue.begin(), toneQueue.end(), player) == toneQueue.end()) toneQueue.push_back(player);
}

void AudioManager::TrimPool(const platform::GameObject& templ, int keep) {
  // The copies about to be destroyed stop sounding first, so the queue never names a destroyed player.
  for (std::size_t i = static_cast<std::size_t>(std::max(keep, 0)); i < pools.SlotCount(templ); ++i) {
    if (platform::GameObject* copy = pools.SlotAt(templ, i)) std::erase(toneQueue, copy);
  }
  pools.TrimPool(templ, keep);
}

void AudioManager::CleanAllPools() {
  pools.CleanAllPools();
  toneQueue.clear();
}

}  // namespace tonepath
