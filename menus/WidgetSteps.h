#pragma once
// The null-tolerant steps the GUI hub and the transition controller take on scene widgets: the scene may
// leave any reference unset (tests build partial scenes), and a missing widget is then simply skipped.

#include <string>

#include "audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace tonepath::widget_steps {

inline void Show(platform::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
inline void ShowTextObject(platform::Text* t, bool shown) {
  if (t != nullptr) t->gameObject().SetActive(shown);
}
inline void SetText(platform::Text* t, const std::string& value) {
  if (t != nullptr) t->text = value;
}
inline void PlaySound(SoundId id) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(id);
}

}  // namespace tonepath::widget_steps
