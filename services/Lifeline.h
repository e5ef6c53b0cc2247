#pragma once
// A weak reference to an object that may be destroyed while something still points at it, such as a
// step queued for a later frame. The object holds a Lifeline (copies get their own); a Watched<T> made
// from it answers null once the object, and so its lifeline, has gone.
//
//   struct Hub { Lifeline lifeline; void Call(); };
//   Watched<Hub> hub(&h, h.lifeline);
//   executor.Post([hub] { if (Hub* h = hub.get()) h->Call(); });
//
// `get` must be called on the thread that destroys the object (the game's); copying a Watched is safe
// from any thread.
#include <memory>

namespace tonepath {

class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline&) {}
  Lifeline& operator=(const Lifeline&) { return *this; }

  std::weak_ptr<const void> watch() const { return alive_; }
  // The object is going: every Watched of it answers null from now on.
  void Cut() { alive_ = std::make_shared<const char>(); }

 private:
  std::shared_ptr<const char> alive_ = std::make_shared<const char>();
};

template <typename T>
class Watched {
 public:
  Watched() = default;
  Watched(T* object, const Lifeline& lifeline) : object_(object), alive_(lifeline.watch()) {
    if (object_ == nullptr) alive_.reset();
  }

  T* get() const { return alive_.expired() ? nullptr : object_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> alive_;
};

}  // namespace tonepath
