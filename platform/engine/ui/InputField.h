#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/ui/Button.h"

namespace platform {

class Graphic;
class Text;

// A field of text: it shows its `text()` through its text component and, while that is empty, its
// placeholder instead. Code sets the text with SetText; `selectionColor` is the colour laid behind the
// characters the player selects. The scene sets the two references.
//
// The player edits it too: a press on it (while interactable) gives it the keyboard, a press anywhere
// else takes the keyboard away again. While it has the keyboard the backend sends it what is typed and
// the editing keys, and nothing else hears them (a key bound to an action does not act). Its text is
// always valid UTF-8 of at most `characterLimit` characters: typed and pasted text is cleaned first
// (bytes that are not UTF-8 dropped, control characters such as the line breaks of a pasted text
// turned into blanks) and cut at the limit. While it has the keyboard it shows a caret, and at most
// `visibleCharacters` characters, those before the caret first.
class InputField : public Cloneable<InputField, Behaviour>, public PointerHandler {
 public:
  enum class EditKey { Backspace, Delete, Left, Right, Home, End };
  static constexpr const char* kCaret = "|";

  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;
  Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
  bool interactable = true;
  int characterLimit = 0;     // characters (code points) the player may enter; 0 for no limit
  int visibleCharacters = 0;  // shown around the caret while editing; 0 for all

  const std::string& text() const { return text_; }
  void SetText(std::string value);

  // The field that has the keyboard, or none.
  static InputField* focused();
  bool isFocused() const { return focused() == this; }
  void ActivateInputField();
  void DeactivateInputField();
  // The caret's place in the text, in bytes, always at the start of a character.
  std::size_t caretPosition() const { return caret_; }

  // Typed or pasted text, at the caret.
  void Insert(std::string_view typed);
  void Edit(EditKey key);

  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;
  void OnPointerDown() override;

 private:
  void Refresh();
  std::string text_;
  std::size_t caret_ = 0;
};

}  // namespace platform
