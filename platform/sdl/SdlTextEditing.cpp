/*
 * Routes SDL events to the focused InputField and reports whether each was used up. Typed
 * characters come in through SDL_TEXTINPUT, while SDL_KEYDOWN carries the editing, paste and
 * leaving keys.
 */
#include "platform/sdl/SdlTextEditing.h"

#include <SDL.h>

#include "platform/clipboard/Clipboard.h"
#include "platform/engine/ui/InputField.h"

namespace platform {

bool SendToFocusedTextField(const SDL_Event& event) {
  InputField* field = InputField::focused();
  if (field == nullptr) return false;
  if (event.type == SDL_TEXTINPUT) {
    field->Insert(event.text.text);
    return true;
  }
  if (event.type != SDL_KEYDOWN) return false;
  using Key = InputField::EditKey;
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE: field->Edit(Key::Backspace); break;
    case SDLK_DELETE: field->Edit(Key::Delete); break;
    case SDLK_LEFT: field->Edit(Key::Left); break;
    case SDLK_RIGHT: field->Edit(Key::Right); break;
    case SDLK_HOME: field->Edit(Key::Home); break;
    case SDLK_END: field->Edit(Key::End); break;
    case SDLK_v:
      // Without Ctrl nothing is inserted here: the letter itself arrives as SDL_TEXTINPUT, and
      // handling it on both events would type it twice.
      if ((event.key.keysym.mod & KMOD_CTRL) != 0) field->Insert(Clipboard::GetText());
      break;
    case SDLK_INSERT:
      if ((event.key.keysym.mod & KMOD_SHIFT) != 0) field->Insert(Clipboard::GetText());
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE:
    case SDLK_TAB:
    case SDLK_AC_BACK: field->DeactivateInputField(); break;
    default: break;
  }
  return true;
}

}  // namespace platform
