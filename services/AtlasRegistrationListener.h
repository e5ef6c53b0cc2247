#pragma once
// Listens for atlases coming into use while enabled, and does nothing with them.
#include "platform/engine/Behaviour.h"
#include "platform/engine/SpriteAtlasManager.h"

namespace tonepath {

class AtlasRegistrationListener : public platform::Behaviour {
 public:
  ~AtlasRegistrationListener() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAtlasRegistered(const platform::SpriteAtlas& atlas);

 private:
  int subscription_ = 0;
};

}  // namespace tonepath
