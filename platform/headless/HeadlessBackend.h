#pragma once
// Runs the engine with no window and no sound device: frame after frame of a fixed length (one frame of
// the target frame rate, or 1/60 s when there is none), as fast as the machine allows, until the frame
// limit, a quit request, or a stop signal (SIGINT, SIGTERM, SIGHUP: see StopSignals); then the orderly
// shutdown. The same scenes behave as in the window. Cameras with a target texture are drawn into it as
// the window would (SdlCameraTargets), so captures work headless too; nothing else is drawn.

#include <cstdint>

namespace platform {

class Engine;

class HeadlessBackend {
 public:
  explicit HeadlessBackend(Engine& engine);
  ~HeadlessBackend();
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  // Runs `frames` frames, fewer when the game asks to quit or a stop signal comes first, then shuts the
  // engine down in order; returns the number of frames run.
  std::int64_t Run(std::int64_t frames);
  static float FrameSeconds();
  // The signal that ended the last run, 0 when none did.
  int stoppedBy() const { return stoppedBy_; }

 private:
  Engine& engine_;
  int stoppedBy_ = 0;
};

}  // namespace platform
