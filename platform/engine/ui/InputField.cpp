#include "platform/engine/ui/InputField.h"

#include <utility>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"

namespace platform {

void InputField::SetText(std::string value) {
  text_ = std::move(value);
  Refresh();
}

void InputField::RemapReferences(const CloneMap& map) {
  textComponent = map.Map(textComponent);
  placeholder = map.Map(placeholder);
}

void InputField::Refresh() {
  if (textComponent != nullptr) textComponent->text = text_;
  if (placeholder != nullptr) placeholder->SetEnabled(text_.empty());
}

}  // namespace platform
