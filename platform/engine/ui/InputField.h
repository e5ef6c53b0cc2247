#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace platform {

class Graphic;
class Text;

// A field of text: it shows its `text()` through its text component and, while that is empty, its
// placeholder instead. Code sets the text with SetText; `selectionColor` is the colour laid behind the
// characters the player selects. The scene sets the two references.
class InputField : public Cloneable<InputField, Behaviour> {
 public:
  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;
  Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
  bool interactable = true;

  const std::string& text() const { return text_; }
  void SetText(std::string value);

  void OnEnable() override { Refresh(); }
  void RemapReferences(const CloneMap& map) override;

 private:
  void Refresh();
  std::string text_;
};

}  // namespace platform
