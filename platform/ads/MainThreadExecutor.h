#pragma once
// The way back from the advert SDK's thread to the game's: any thread posts an action; the main thread
// runs the posted actions, in the order they were posted, at the start of each frame (after scene loads,
// before input and the game's update). An action posted while the queue is being drained waits for the
// next frame, so a callback never changes anything before the frame after it arrived.
//
//   executor.Attach(engine);                   // drains at the start of every frame of `engine`
//   executor.Post([weak] { if (auto m = weak.lock()) m->Step(); });   // from any thread

#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

class Engine;

class MainThreadExecutor {
 public:
  MainThreadExecutor();
  ~MainThreadExecutor();
  MainThreadExecutor(const MainThreadExecutor&) = delete;
  MainThreadExecutor& operator=(const MainThreadExecutor&) = delete;

  void Post(std::function<void()> action);
  // Runs what was posted before the call; main thread only.
  void Drain();
  // Drops what is pending without running it.
  void Clear();
  std::size_t pending() const;

  // Drains at the start of every frame of `engine` until Detach or the executor's end. Attaching
  // again moves it to the new engine.
  void Attach(Engine& engine);
  void Detach();

 private:
  struct Queue;
  std::shared_ptr<Queue> queue_;
  Engine* engine_ = nullptr;
  int serviceId_ = 0;
};

}  // namespace platform
