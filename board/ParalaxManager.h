#pragma once
// Holds the in-game background sprite in place: at creation it moves the background's object to the
// origin of its parent. The six colours are kept for the scene; nothing reads them.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace platform {
class SpriteRenderer;
}

namespace tonepath {

class LevelManager;

class ParalaxManager : public platform::Behaviour {
 public:
  LevelManager* levelManager = nullptr;
  platform::SpriteRenderer* bgSpriteRend = nullptr;
  platform::Color32 bgSpriteRendColor1{91, 82, 82, 255};
  platform::Color32 bgSpriteRendColor2{91, 91, 82, 255};
  platform::Color32 bgSpriteRendColor3{82, 91, 82, 255};
  platform::Color32 bgSpriteRendColor4{82, 82, 91, 255};
  platform::Color32 bgSpriteRendColor5{91, 82, 91, 255};
  platform::Color32 bgSpriteRendColor6{48, 48, 48, 255};

  void Awake() override;
};

}  // namespace tonepath
