/*
 * Asks an X11 window manager whether it lists full screen among its features, and answers true at
 * once for other window systems or builds without X11.
 */
#include "platform/sdl/SdlFullScreen.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>

namespace platform {

bool WindowSystemOffersFullScreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(TONEPATH_WITH_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // A running window manager lists what it supports on the root window, and removes the list when it ends.
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  // With True, XInternAtom creates nothing: None means that no client has named the atom yet, so
  // nothing can offer it.
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (supported == None || fullScreen == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, XDefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                         &count, &remaining, &data) != Success) {
    return false;
  }
  bool offered = false;
  if (data != nullptr) {
    if (type == XA_ATOM && format == 32) {
      // Xlib delivers 32-bit format items as longs, even where a long has 64 bits, so the data can
      // be read as Atoms.
      const Atom* atoms = reinterpret_cast<const Atom*>(data);
      offered = std::find(atoms, atoms + count, fullScreen) != atoms + count;
    }
    XFree(data);
  }
  return offered;
#else
  (void)window;
  return true;
#endif
}

}  // namespace platform
