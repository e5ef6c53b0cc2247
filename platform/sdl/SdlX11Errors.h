#pragma once
// Xlib ends the process on an X error nobody handles (a request on a window that another program
// destroyed gives BadWindow) and on a lost connection to the X server, which would skip the quit-time
// save. While an SdlX11Errors lives, an X error asks for an orderly quit instead (said once on stderr),
// and a lost connection first runs `shutdownNow` (the engine's orderly shutdown, which saves), then ends
// the process with status 1 as Xlib would. On a window that is not on X11 it does nothing.

#include <functional>

struct SDL_Window;

namespace platform {

class SdlX11Errors {
 public:
  SdlX11Errors(SDL_Window* window, std::function<void()> shutdownNow);
  // Puts back the handlers it replaced.
  ~SdlX11Errors();
  SdlX11Errors(const SdlX11Errors&) = delete;
  SdlX11Errors& operator=(const SdlX11Errors&) = delete;

  // Lets the errors still on their way (those of destroying the window) reach these handlers before SDL
  // closes the display.
  void Drain();
};

}  // namespace platform
