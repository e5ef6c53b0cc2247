#pragma once
// Owning handles of SDL objects, so a texture or surface made for a cache or a step is freed with it.
#include <memory>

struct SDL_Surface;
struct SDL_Texture;

namespace platform {

struct SdlTextureDeleter {
  void operator()(SDL_Texture* texture) const;
};
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

}  // namespace platform
