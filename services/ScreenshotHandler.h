#pragma once
// Sits on a camera's object and writes what that camera draws, at an asked size, as a PNG in the data
// folder, named after the current level's number:
//   levels 1 to 9:    level00<n><whole seconds of the fixed-step clock>.png   (level 5 at 123.4 s: level005123.png)
//   levels 10 to 99:  level0<n>.png
//   levels 100 on:    level<n>.png
// A request arms one capture; the next frame the camera draws completes it and the camera draws to the
// screen again. Callers go through the static operations, which skip while no handler lives.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace platform {
class Camera;
}

namespace tonepath {

class ScreenshotHandler : public platform::Behaviour {
 public:
  static ScreenshotHandler* Instance() { return instance; }
  static void TakeScreenshot_Static(int width, int height);
  static void EnableSnapCam();
  // The file name for `cLevel` (0-based) with the fixed-step clock at `fixedSeconds`.
  static std::string SnapshotFileName(std::int32_t cLevel, double fixedSeconds);

  void Awake() override;
  void OnDestroy() override;
  void OnPostRender() override;
  void ActivateSnapCamera();

  platform::Camera* snapCamera = nullptr;
  bool screenshotPending = false;

 private:
  void TakeScreenshot(int width, int height);
  static inline ScreenshotHandler* instance = nullptr;
};

}  // namespace tonepath
