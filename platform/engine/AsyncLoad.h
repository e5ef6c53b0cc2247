#pragma once
// The handle of a scene load that runs over several frames. `progress` climbs 0, 0.3, 0.6 to 0.9 one
// step per frame; then, in the next frame where `allowSceneActivation` is true, the scene replaces the
// current one, `progress` becomes 1 and `isDone` true.

#include <string>

namespace platform {

class AsyncLoad {
 public:
  explicit AsyncLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  const std::string& sceneName() const { return sceneName_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

  static constexpr int kLoadingFrames = 3;

 private:
  friend class Engine;
  std::string sceneName_;
  float progress_ = 0.0f;
  int framesLoaded_ = 0;
  bool done_ = false;
};

}  // namespace platform
