#pragma once
// Whether asking SDL for a full-screen window will give one. On X11 that is the window manager's job:
// with none running (a bare X server, a kiosk), or one that offers no full screen, the window keeps its
// size while SDL believes it covers the display, and everything drawn lands outside what is shown.

struct SDL_Window;

namespace platform {

bool WindowSystemOffersFullScreen(SDL_Window* window);

}  // namespace platform
