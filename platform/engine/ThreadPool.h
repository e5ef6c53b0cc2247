#pragma once
// A few worker threads for work that must not block the frame. Work runs in the order it was queued, on
// whichever worker is free; the pool finishes queued work and joins its workers when the process ends.
// Work must not touch scene objects: post results back with the main-thread queue.

#include <functional>

namespace platform {

class ThreadPool {
 public:
  static void Run(std::function<void()> work);
};

}  // namespace platform
