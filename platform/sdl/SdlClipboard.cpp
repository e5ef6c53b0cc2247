#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

namespace platform {

std::optional<std::string> SdlClipboard::GetText() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return std::nullopt;
  SDL_ClearError();
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return std::nullopt;
  std::string copy(text);
  SDL_free(text);
  // SDL answers a failure with an empty text and a message.
  if (copy.empty() && SDL_GetError()[0] != '\0') return std::nullopt;
  return copy;
}

bool SdlClipboard::SetText(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace platform
