#pragma once
// The input system's place in the engine's frame: before the game's update, the queued device changes are
// applied, so the actions' callbacks and the user interface's pointer events (UiPointerFeed) run inside
// the frame. Both backends attach it once after making the engine:
//   platform::InputFrameService::Attach(engine);

namespace platform {

class Engine;

class InputFrameService {
 public:
  // Returns the engine's service id.
  static int Attach(Engine& engine);
};

}  // namespace platform
