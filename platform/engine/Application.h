#pragma once
// Application-wide settings and the quit request. The game writes the frame settings at start-up; the
// backend reads them (target frame rate, vertical sync, full screen) and watches `quitRequested`, then
// shuts the engine down in order: every behaviour's OnApplicationQuit, then the quitting handlers (the
// preferences store saves there), then the scene is unloaded.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Application {
 public:
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }

  // The version string of the build, e.g. "0.1.0".
  static std::string version();

  // Frames per second the backend aims for; -1 lets it run as fast as vertical sync allows.
  static inline int targetFrameRate = -1;
  // 0 = no vertical sync, 1 = wait for every vertical blank.
  static inline int vSyncCount = 1;
  static inline bool runInBackground = false;
  static inline bool fullScreen = false;

  // Folder for files the game keeps between runs. The app sets it at start-up (default folder or
  // --data-dir); empty until then.
  static const std::string& persistentDataPath() { return persistentDataPath_; }
  static void SetPersistentDataPath(std::string path) { persistentDataPath_ = std::move(path); }

  // Runs at an orderly quit, after every OnApplicationQuit. Returns an id for RemoveQuittingHandler.
  static int AddQuittingHandler(std::function<void()> handler);
  static void RemoveQuittingHandler(int id);

 private:
  friend class Engine;
  static void ResetFrameSettings();
  static void RunQuittingHandlers();

  struct Handler {
    int id;
    std::function<void()> run;
  };
  static inline bool quitRequested_ = false;
  static inline std::string persistentDataPath_;
  static inline std::vector<Handler> quittingHandlers_;
  static inline int nextHandlerId_ = 1;
};

}  // namespace platform
