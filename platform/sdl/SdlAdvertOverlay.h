#pragma once
// The window's side of the local advert SDK: draws the banners it has on screen at their edge of the
// game area (a bottom banner in a strip the window keeps below the game area, so it covers none of the
// game's buttons), and a shown full-screen advert over the game, with its countdown and close button (an
// interstitial gets its close button when the countdown ends; a rewarded advert has one throughout,
// and says whether closing now pays). While a full-screen advert is shown it takes all input but the
// releases, so nothing the game saw pressed stays held; a press on the close button, or the back key
// once it can close, closes it. A press on a banner is the banner's. The SDK counts as watched while
// the overlay lives, so its full-screen adverts wait for the viewer:
//
//   platform::SdlAdvertOverlay adverts(backend, sdk);   // after backend.Open; the SDK must outlive it
//
// Tests make one without a backend and call Draw and HandleEvent themselves; it then keeps no strip and
// draws a bottom banner at the foot of the game area.

#include <functional>
#include <memory>

#include "platform/engine/Math.h"

union SDL_Event;
struct SDL_Rect;
struct SDL_Renderer;

namespace platform {

class AdvertSdk;
class FramePicture;
class SdlBackend;

class SdlAdvertOverlay {
 public:
  // A window point (SDL mouse coordinates) as a Screen point: game-area pixels from its lower-left.
  using WindowToScreen = std::function<Vec2(Vec2 windowPoint)>;

  SdlAdvertOverlay(SdlBackend& backend, AdvertSdk& sdk);
  SdlAdvertOverlay(AdvertSdk& sdk, WindowToScreen windowToScreen);
  ~SdlAdvertOverlay();
  SdlAdvertOverlay(const SdlAdvertOverlay&) = delete;
  SdlAdvertOverlay& operator=(const SdlAdvertOverlay&) = delete;

  // Draws inside `gameArea`, which is the renderer's viewport.
  void Draw(SDL_Renderer* renderer, const SDL_Rect& gameArea);
  // True when the event was taken.
  bool HandleEvent(const SDL_Event& event);
  // All that Draw draws depends on (see SdlBackend::PictureKey).
  void AddPicture(FramePicture& picture) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  SdlBackend* backend_ = nullptr;
  int drawPass_ = -1;
  int filter_ = -1;
};

}  // namespace platform
