#include "services/AtlasLoader.h"

namespace tonepath {

AtlasLoader::~AtlasLoader() { platform::SpriteAtlasManager::RemoveAtlasRequested(subscription_); }

void AtlasLoader::OnEnable() {
  // An enable without a disable between must not leave a second handler behind.
  platform::SpriteAtlasManager::RemoveAtlasRequested(subscription_);
  subscription_ = platform::SpriteAtlasManager::AddAtlasRequested(
      [this](const std::string& tag, const platform::SpriteAtlasManager::AtlasCallback& callback) {
        OnAtlasRequested(tag, callback);
      });
}

void AtlasLoader::OnDisable() {
  platform::SpriteAtlasManager::RemoveAtlasRequested(subscription_);
  subscription_ = 0;
}

void AtlasLoader::OnAtlasRequested(const std::string&, const platform::SpriteAtlasManager::AtlasCallback&) {}

}  // namespace tonepath
