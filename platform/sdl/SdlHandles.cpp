/*
 * Returns textures and surfaces to SDL through the release function for each kind.
 */
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

namespace platform {

void SdlTextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlSurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

}  // namespace platform
