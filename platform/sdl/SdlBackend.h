#pragma once
// The desktop backend: a resizable portrait window whose game area keeps the 1080 x 1920 reference aspect
// (letterboxed), and the frame loop that steps the engine at the target frame rate until the window is
// closed, the game quits, a stop signal comes (SIGINT, SIGTERM, SIGHUP: see StopSignals) or an X error
// (see SdlX11Errors), then shuts the engine down in order. Unfocused, unless the game runs in the
// background, no frame runs; the window still shows the last one.
//
// Other platform parts plug in without editing the loop:
//   SdlBackend::AddEventHandler   sees every SDL event, after the backend's own handling (input devices);
//   SdlBackend::AddEventFilter    sees every SDL event before the handlers and may keep it from them
//                                 (a full-screen advert takes the input while it is shown);
//   SdlBackend::AddDrawPass       draws after the sprites, inside the game area (the user interface);
//   SdlBackend::AddBackdropPass   draws before the sprites, over the camera's background colour;
//   Engine::AddFrameService       per-frame work before or after the game's update (audio, adverts).
// Every frame runs the engine's step; the window is drawn again only when the frame's picture differs
// from the one it shows (see FramePicture), or the window lost its pixels. A pass tells its part of the
// picture through its PictureKey; a pass without one is drawn every frame.
// Handlers and passes can be added before or after the window opens. While the window is open the
// clipboard is the system's (SdlClipboard), and cameras with a target texture are drawn into it
// (SdlCameraTargets).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Math.h"

union SDL_Event;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class Engine;
class FramePicture;

class SdlBackend {
 public:
  using EventHandler = std::function<void(const SDL_Event&)>;
  // True when it took the event: no handler sees it then.
  using EventFilter = std::function<bool(const SDL_Event&)>;
  using DrawPass = std::function<void(SDL_Renderer* renderer, const SDL_Rect& gameArea)>;
  // Adds to `picture` all that the pass's drawing of this frame depends on; called every frame before
  // the pass may draw, so it may also work out what to draw.
  using PictureKey = std::function<void(const SDL_Rect& gameArea, FramePicture& picture)>;

  explicit SdlBackend(Engine& engine);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Call before the process starts any thread. With no session message bus known, opening the video
  // system would fork a helper to start one, while the game's workers run: a child forked from several
  // threads can stop before it runs the helper (a lock another thread held), and the window never
  // opens. The game needs no bus of its own, so none is started.
  static void PrepareProcess();
  // Opens the window and its renderer; false with a message when SDL cannot.
  bool Open(const std::string& title, std::string& error);
  // Runs until the window closes, the game quits or `frames` frames have run; returns the frames run.
  std::int64_t Run(std::optional<std::int64_t> frames);
  // The signal that ended the last run, 0 when none did.
  int stoppedBy() const;

  SDL_Window* window() const;
  SDL_Renderer* renderer() const;
  // The game area in renderer pixels (origin upper-left, as SDL draws).
  const SDL_Rect& gameArea() const;
  // Keeps a strip right below the game area, `heightPerWidth` times its width high, out of the
  // letterbox rather than over the game: the advert overlay's bottom banners go there, so they cover
  // none of the game's buttons.
  void ReserveStripBelow(float heightPerWidth);
  // A window point (SDL mouse or touch coordinates) as a Screen point: pixels of the game area from its
  // lower-left corner. Points in the letterbox bars fall outside 0..Screen size.
  Vec2 WindowToScreen(float windowX, float windowY) const;

  static SdlBackend* Current() { return current_; }
  static int AddEventHandler(EventHandler handler);
  static void RemoveEventHandler(int id);
  static int AddEventFilter(EventFilter filter);
  static void RemoveEventFilter(int id);
  static int AddDrawPass(DrawPass pass, PictureKey key = nullptr);
  static int AddBackdropPass(DrawPass pass, PictureKey key = nullptr);
  // The frames drawn and shown since the window opened.
  std::int64_t framesPresented() const;
  // Removes a draw or backdrop pass.
  static void RemoveDrawPass(int id);

 private:
  struct State;
  void HandleEvent(const SDL_Event& event);
  void UpdateGameArea();
  void KeepMinimumSize();
  void SetFullScreen(bool on);
  void ApplySettings();
  int DisplayRefreshRate() const;
  void Draw();
  // Draws the frame unless its picture is the one the window shows; true when it drew.
  bool DrawIfChanged();

  static inline SdlBackend* current_ = nullptr;
  Engine& engine_;
  std::unique_ptr<State> state_;
};

}  // namespace platform
