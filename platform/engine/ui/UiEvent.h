#pragma once
// A list of callbacks that a widget raises (a button's click, a slider's change). Listeners added at
// run time can all be removed again; there is no removal of a single listener because nothing needs it.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Listeners may add or remove listeners while being called; the call runs over a snapshot.
  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace platform
