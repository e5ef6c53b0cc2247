#pragma once
// The keyboard's way into the text field that has it (InputField::focused): what is typed, the editing
// keys, paste from the clipboard (Ctrl+V, Shift+Insert), and the keys that give the keyboard back
// (Return, Escape, Tab, the system back key). While a field has the keyboard every key press goes to it
// alone, so no key bound to an action acts; key releases still reach the keyboard device, so a key held
// down before the field took it is let go.

union SDL_Event;

namespace platform {

// True when the event went to a text field and must reach nothing else.
bool SendToFocusedTextField(const SDL_Event& event);

}  // namespace platform
