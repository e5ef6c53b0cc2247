#pragma once
// One event of an advert: the handlers the game attached, called on the SDK's worker thread. Add
// returns an id for Remove. Once Remove (or the advert's Destroy) returns on another thread, the handler
// is not running and never runs again, so what it captured may go; a handler may remove itself or others
// from within a callback. Handlers should only post to the main-thread executor.

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
struct AdvertCore;
}

template <typename... Args>
class AdvertEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // `mutex` is the advert's: the worker holds it while it calls the advert's handlers.
  explicit AdvertEvent(std::recursive_mutex& mutex) : mutex_(mutex) {}
  AdvertEvent(const AdvertEvent&) = delete;
  AdvertEvent& operator=(const AdvertEvent&) = delete;

  // 0, and nothing added, for an empty handler.
  int Add(Handler handler) {
    if (!handler) return 0;
    const std::lock_guard lock(mutex_);
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void Remove(int id) {
    Handler gone;
    const std::lock_guard lock(mutex_);
    const auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
    if (it == handlers_.end()) return;
    gone = std::move(it->second);
    handlers_.erase(it);
  }
  void Clear() {
    std::vector<std::pair<int, Handler>> gone;
    const std::lock_guard lock(mutex_);
    gone.swap(handlers_);
  }
  int count() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(handlers_.size());
  }

 private:
  friend struct detail::AdvertCore;

  // The caller holds the mutex. Handlers removed by an earlier handler of this call are skipped.
  void Fire(const Args&... args) {
    std::vector<int> ids;
    for (const auto& h : handlers_) ids.push_back(h.first);
    for (int id : ids) {
      const auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
      if (it == handlers_.end()) continue;
      // A copy: the handler may remove itself while it runs.
      const Handler handler = it->second;
      handler(args...);
    }
  }

  std::recursive_mutex& mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace platform
