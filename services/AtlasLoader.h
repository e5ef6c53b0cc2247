#pragma once
// Listens for atlases asked for by tag while enabled. It supplies none: an atlas marked for late
// binding stays unbound.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/SpriteAtlasManager.h"

namespace tonepath {

class AtlasLoader : public platform::Behaviour {
 public:
  ~AtlasLoader() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAtlasRequested(const std::string& tag, const platform::SpriteAtlasManager::AtlasCallback& callback);

 private:
  int subscription_ = 0;
};

}  // namespace tonepath
