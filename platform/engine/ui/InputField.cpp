/*
 * Edits a line of UTF-8 text at a caret and shows it through a text component and a placeholder.
 * One field at most has the keyboard, held in g_focused, and Insert and Edit do nothing on the
 * others. The caret is a byte offset, while limits and the visible window count characters, so the
 * helpers here translate between the two. Changes to text, caret or focus end in Refresh, which
 * rebuilds what is shown.
 */
#include "platform/engine/ui/InputField.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"

namespace platform {
namespace {

InputField* g_focused = nullptr;

// Bytes of the form 10xxxxxx continue a character and do not start one.
bool Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at `at`, or 0 when the bytes there are not one (a stray
// continuation byte, a lead byte without its continuation, an overlong form, a surrogate, past U+10FFFF).
std::size_t CharacterLength(std::string_view s, std::size_t at) {
  const auto b = static_cast<unsigned char>(s[at]);
  if (b < 0x80) return 1;
  std::size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;
  if ((b & 0xE0) == 0xC0) {
    // least is the smallest code that needs this many bytes; a smaller result is an overlong form,
    // such as C0 80 for 0.
    length = 2, code = b & 0x1F, least = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3, code = b & 0x0F, least = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4, code = b & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (at + length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(s[at + i]);
    if (!Continuation(c)) return 0;
    // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    code = (code << 6) | (c & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// The characters of `typed` that may go into a field, at most `room` of them: well-formed UTF-8 only,
// control characters (line breaks and tabs of a pasted text among them) as blanks.
std::string Cleaned(std::string_view typed, std::size_t room) {
  std::string out;
  std::size_t count = 0;
  for (std::size_t at = 0; at < typed.size() && count < room;) {
    const std::size_t length = CharacterLength(typed, at);
    if (length == 0) {
      // Skips a single byte, so that a good character right after a broken one is still found.
      ++at;
      continue;
    }
    const auto b = static_cast<unsigned char>(typed[at]);
    // C0 controls, DEL, and the C1 controls U+0080..U+009F (0xC2 0x80..0x9F).
    const bool control =
        b < 0x20 || b == 0x7F || (length == 2 && b == 0xC2 && static_cast<unsigned char>(typed[at + 1]) < 0xA0);
    if (control) {
      out += ' ';
    } else {
      out.append(typed.substr(at, length));
    }
    at += length;
    // A control character turned into a blank uses up room like any other; dropped bytes do not.
    ++count;
  }
  return out;
}

std::size_t CharacterCount(std::string_view s) {
  const auto starts = [](char c) { return !Continuation(static_cast<unsigned char>(c)); };
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), starts));
}

// The byte offsets where the characters of a valid UTF-8 text start, and its end.
std::vector<std::size_t> CharacterStarts(std::string_view s) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < s.size(); ++at) {
    if (!Continuation(static_cast<unsigned char>(s[at]))) starts.push_back(at);
  }
  // The end is an entry too, so a caret at the end has an index, and an empty text gives {0}.
  starts.push_back(s.size());
  return starts;
}

}  // namespace

InputField* InputField::focused() { return g_focused; }

void InputField::SetText(std::string value) {
  text_ = std::move(value);
  // The caret goes to the end, since its old offset may fall inside a character of the new text.
  caret_ = text_.size();
  Refresh();
}

void InputField::ActivateInputField() {
  if (g_focused == this) return;
  // The old field gives up the keyboard first, so that its Refresh removes its caret.
  if (g_focused != nullptr) g_focused->DeactivateInputField();
  g_focused = this;
  caret_ = text_.size();
  Refresh();
}

void InputField::DeactivateInputField() {
  if (g_focused != this) return;
  // Cleared before Refresh, which picks the view with or without caret by asking isFocused.
  g_focused = nullptr;
  Refresh();
}

void InputField::Insert(std::string_view typed) {
  if (!isFocused()) return;
  const std::size_t used = CharacterCount(text_);
  const std::size_t limit = characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : std::string::npos;
  // SetText does not apply the limit, so the text may already exceed it; the test keeps the
  // unsigned subtraction from wrapping round to a huge room.
  const std::string clean = Cleaned(typed, limit > used ? limit - used : 0);
  text_.insert(caret_, clean);
  caret_ += clean.size();
  Refresh();
}

void InputField::Edit(EditKey key) {
  if (!isFocused()) return;
  const std::vector<std::size_t> starts = CharacterStarts(text_);
  // The caret's index among the character starts. For a one-byte and a two-byte character the
  // starts are {0, 1, 3}; with the caret at 3 the index is 2, and Backspace erases the 2 bytes
  // from 1.
  const auto here = static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), caret_) - starts.begin());
  switch (key) {
    case EditKey::Backspace:
      if (here == 0) return;
      text_.erase(starts[here - 1], caret_ - starts[here - 1]);
      caret_ = starts[here - 1];
      break;
    case EditKey::Delete:
      // The last entry is the end of the text, where there is nothing to delete.
      if (here + 1 >= starts.size()) return;
      text_.erase(caret_, starts[here + 1] - caret_);
      break;
    case EditKey::Left: caret_ = here == 0 ? 0 : starts[here - 1]; break;
    case EditKey::Right: caret_ = here + 1 < starts.size() ? starts[here + 1] : text_.size(); break;
    case EditKey::Home: caret_ = 0; break;
    case EditKey::End: caret_ = text_.size(); break;
  }
  Refresh();
}

void InputField::OnPointerDown() {
  // A refused press does not take the keyboard, though the event system has by then taken it from
  // another field.
  if (!interactable || !CanvasGroup::AllowsInteraction(gameObject())) return;
  ActivateInputField();
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}

void InputField::OnDisable() {
  if (EventSystem* events = EventSystem::current()) events->Forget(this, &gameObject());
  DeactivateInputField();
}

// Leaves no pointer to a destroyed field in g_focused.
void InputField::OnDestroy() { DeactivateInputField(); }

void InputField::RemapReferences(const CloneMap& map) {
  textComponent = map.Map(textComponent);
  placeholder = map.Map(placeholder);
}

void InputField::Refresh() {
  if (caret_ > text_.size()) caret_ = text_.size();
  // The placeholder hides as soon as the field has the keyboard, even while the text is empty.
  if (placeholder != nullptr) placeholder->SetEnabled(text_.empty() && !isFocused());
  if (textComponent == nullptr) return;
  if (!isFocused()) {
    textComponent->text = text_;
    return;
  }
  // The characters around the caret that fit, those before it first.
  const std::vector<std::size_t> starts = CharacterStarts(text_);
  const std::size_t characters = starts.size() - 1;
  const auto here = static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), caret_) - starts.begin());
  std::size_t first = 0;
  std::size_t last = characters;
  if (visibleCharacters > 0 && characters > static_cast<std::size_t>(visibleCharacters)) {
    const auto visible = static_cast<std::size_t>(visibleCharacters);
    // With 20 characters and 10 visible, a caret at 12 shows characters 2 to 12 and stands at the
    // end; a caret at 4 shows 0 to 10. The window always holds the caret, so neither length below
    // can go negative.
    first = here > visible ? here - visible : 0;
    last = std::min(characters, first + visible);
  }
  textComponent->text = text_.substr(starts[first], caret_ - starts[first]) + kCaret +
                        text_.substr(caret_, starts[last] - caret_);
}

}  // namespace platform
