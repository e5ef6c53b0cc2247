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

// The copy a pool slot names, or null when it has been destroyed.
platform::GameObject* Live(int id) {
  platform::GameObject* copy = id != 0 ? platform::GameObject::FindByInstanceId(id) : nullptr;
  return copy != nullptr && !copy->destroyRequested() ? copy : nullptr;
}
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

platform::GameObject& AudioManager::InstantObject(platform::GameObject& templ) {
  platform::GameObject& copy = platform::Instantiate(templ, audioSourcesParrent, false);
  copy.SetName(templ.name());
  copy.SetParent(audioSourcesParrent, false);
  return copy;
}

void AudioManager::CreatePool(platform::GameObject& templ, int count) {
  auto& list = pools[templ.instanceId()];
  for (int i = 0; i < count; ++i) list.push_back(InstantObject(templ).instanceId());
}

platform::GameObject* AudioManager::TakeFromPool(platform::GameObject& templ) {
  auto& list = pools[templ.instanceId()];
  bool destroyedSlot = false;
  for (int id : list) {
    platform::GameObject* copy = Live(id);
    if (copy == nullptr) {
      // A destroyed slot ends the search: a new copy is made whether or not the pool may grow.
      destroyedSlot = true;
      break;
    }
    if (!copy->activeSelf()) return copy;
  }
  if (!destroyedSlot && !poolCanGrow) return nullptr;
  platform::GameObject& made = InstantObject(templ);
  list.push_back(made.instanceId());
  return &made;
}

void AudioManager::ResetPool() {
  for (auto& [templ, list] : pools)
    for (int id : list)
      if (platform::GameObject* copy = Live(id)) copy->SetActive(false);
}

void AudioManager::CleanPool(platform::GameObject& templ) {
  if (auto it = pools.find(templ.instanceId()); it != pools.end()) it->second.clear();
}

void AudioManager::CleanAllPools() {
  for (auto& [templ, list] : pools) {
    for (int id : list)
      if (platform::GameObject* copy = Live(id)) platform::Destroy(*copy);
    list.clear();
  }
  toneQueue.clear();
}

void AudioManager::TrimPool(platform::GameObject& templ, int keep) {
  const auto it = pools.find(templ.instanceId());
  if (it == pools.end()) return;
  auto& list = it->second;
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    int& id = list[static_cast<std::size_t>(i)];
    platform::GameObject* copy = Live(id);
    if (copy == nullptr) continue;
    if (i < keep) {
      copy->SetActive(false);
    } else {
      std::erase(toneQueue, copy);
      platform::Destroy(*copy);
      id = 0;
    }
  }
}

}  // namespace tonepath
