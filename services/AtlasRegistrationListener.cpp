/*
 * Keeps at most one registration handler attached, its id in subscription_, and detaches it on
 * disable and on destruction.
 */
#include "services/AtlasRegistrationListener.h"

namespace tonepath {

// The handler captures this, so it must not outlive the object.
AtlasRegistrationListener::~AtlasRegistrationListener() {
  platform::SpriteAtlasManager::RemoveAtlasRegistered(subscription_);
}

void AtlasRegistrationListener::OnEnable() {
  // Without this, a second enable in a row would overwrite the id and leave the earlier handler
  // attached.
  platform::SpriteAtlasManager::RemoveAtlasRegistered(subscription_);
  subscription_ = platform::SpriteAtlasManager::AddAtlasRegistered(
      [this](const platform::SpriteAtlas& atlas) { OnAtlasRegistered(atlas); });
}

void AtlasRegistrationListener::OnDisable() {
  platform::SpriteAtlasManager::RemoveAtlasRegistered(subscription_);
  subscription_ = 0;
}

void AtlasRegistrationListener::OnAtlasRegistered(const platform::SpriteAtlas&) {}

}  // namespace tonepath
