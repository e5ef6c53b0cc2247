#include "platform/sdl/SdlX11Errors.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/engine/Application.h"

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(TONEPATH_WITH_X11)

namespace {

// Xlib's handlers are plain functions, so what they need lives here; one window is open at a time.
Display* guardedDisplay = nullptr;
std::function<void()> shutdown;
XErrorHandler previousErrorHandler = nullptr;
XIOErrorHandler previousIOErrorHandler = nullptr;
bool errorReported = false;

int OnXError(Display* display, XErrorEvent* event) {
  if (!errorReported) {
    errorReported = true;
    char text[160] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "tonepath: X error \"%s\" (request %d); quitting in order\n", text, event->request_code);
  }
  Application::Quit();
  return 0;
}

int OnXIOError(Display* /*display*/) {
  std::fputs("tonepath: the connection to the X server is lost; saving and quitting\n", stderr);
  if (auto run = std::exchange(shutdown, nullptr)) run();
  // Xlib would call exit(1) when this returns, running static destructors under the sound device's
  // thread; the store is on disk, so end with the same status at once.
  std::_Exit(1);
}

}  // namespace

SdlX11Errors::SdlX11Errors(SDL_Window* window, std::function<void()> shutdownNow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  guardedDisplay = info.info.x11.display;
  shutdown = std::move(shutdownNow);
  errorReported = false;
  // SDL installs its own last-resort handler when its video starts, which ends the process as well; this
  // one takes its place while the window lives.
  previousErrorHandler = XSetErrorHandler(OnXError);
  previousIOErrorHandler = XSetIOErrorHandler(OnXIOError);
}

SdlX11Errors::~SdlX11Errors() {
  if (guardedDisplay == nullptr) return;
  XSetErrorHandler(previousErrorHandler);
  XSetIOErrorHandler(previousIOErrorHandler);
  guardedDisplay = nullptr;
  shutdown = nullptr;
}

void SdlX11Errors::Drain() {
  if (guardedDisplay != nullptr) XSync(guardedDisplay, False);
}

#else

SdlX11Errors::SdlX11Errors(SDL_Window* /*window*/, std::function<void()> /*shutdownNow*/) {}
SdlX11Errors::~SdlX11Errors() = default;
void SdlX11Errors::Drain() {}

#endif

}  // namespace platform
