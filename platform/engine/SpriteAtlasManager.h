#pragma once
// The sprite-atlas manager's late-binding events. An atlas marked for late binding is asked for by tag
// (atlas-requested): a handler may answer by calling the callback with the atlas; one nobody answers
// stays unbound. Each atlas that comes into use is announced (atlas-registered). Handlers are added for
// an id and removed by it; a handler may add or remove handlers while it runs, which takes effect at
// the next raise. Main thread.
//
//   int id = platform::SpriteAtlasManager::AddAtlasRequested([](const std::string& tag, auto& bind) {});
//   platform::SpriteAtlasManager::RemoveAtlasRequested(id);

#include <functional>
#include <string>
#include <utility>

namespace platform {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string tag) : tag_(std::move(tag)) {}
  const std::string& tag() const { return tag_; }

 private:
  std::string tag_;
};

class SpriteAtlasManager {
 public:
  using AtlasCallback = std::function<void(const SpriteAtlas&)>;
  using RequestHandler = std::function<void(const std::string& tag, const AtlasCallback& callback)>;
  using RegisteredHandler = std::function<void(const SpriteAtlas&)>;

  // 0, and nothing added, for an empty handler. Removing an id not added (or 0) does nothing.
  static int AddAtlasRequested(RequestHandler handler);
  static void RemoveAtlasRequested(int id);
  static int AddAtlasRegistered(RegisteredHandler handler);
  static void RemoveAtlasRegistered(int id);
  static int atlasRequestedCount();
  static int atlasRegisteredCount();

  // Raised by the engine's sprite loading, and by tests.
  static void RequestAtlas(const std::string& tag, const AtlasCallback& callback);
  static void RegisterAtlas(const SpriteAtlas& atlas);
};

}  // namespace platform
