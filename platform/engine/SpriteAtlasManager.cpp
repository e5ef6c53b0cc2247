/*
 * Keeps two handler lists, one for atlas requests and one for announcements, which the static
 * methods pass straight through to. Both lists are function-local statics, built on first use and
 * shared by the whole process. A request returns nothing itself: an atlas comes back only if a
 * handler calls the callback.
 */
#include "platform/engine/SpriteAtlasManager.h"

#include <vector>

namespace platform {

namespace {

template <typename Handler>
class HandlerList {
 public:
  int Add(Handler handler) {
    if (!handler) return 0;
    // The counter goes up before use and never down, so the first id is 1 and a removed id is not
    // given out again.
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  int count() const { return static_cast<int>(handlers_.size()); }
  template <typename... Args>
  void Raise(const Args&... args) const {
    // Handlers run from a copy, because one that adds or removes handlers changes handlers_ and
    // would invalidate this loop's iterators. A handler removed partway through a raise is still
    // called in that raise.
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot) entry.second(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

HandlerList<SpriteAtlasManager::RequestHandler>& Requested() {
  static HandlerList<SpriteAtlasManager::RequestHandler> list;
  return list;
}

HandlerList<SpriteAtlasManager::RegisteredHandler>& Registered() {
  static HandlerList<SpriteAtlasManager::RegisteredHandler> list;
  return list;
}

}  // namespace

int SpriteAtlasManager::AddAtlasRequested(RequestHandler handler) { return Requested().Add(std::move(handler)); }
void SpriteAtlasManager::RemoveAtlasRequested(int id) { Requested().Remove(id); }
int SpriteAtlasManager::AddAtlasRegistered(RegisteredHandler handler) { return Registered().Add(std::move(handler)); }
void SpriteAtlasManager::RemoveAtlasRegistered(int id) { Registered().Remove(id); }
int SpriteAtlasManager::atlasRequestedCount() { return Requested().count(); }
int SpriteAtlasManager::atlasRegisteredCount() { return Registered().count(); }

void SpriteAtlasManager::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
  Requested().Raise(tag, callback);
}

void SpriteAtlasManager::RegisterAtlas(const SpriteAtlas& atlas) { Registered().Raise(atlas); }

}  // namespace platform
