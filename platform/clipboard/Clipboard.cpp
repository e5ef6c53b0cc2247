/*
 * Forwards each call to one shared backend, which is never null: it starts as a clipboard in
 * memory, and passing null to Use puts a new one there.
 */
#include "platform/clipboard/Clipboard.h"

namespace platform {
namespace {

// Built on first use, so it is ready even for calls made during static initialisation.
std::shared_ptr<ClipboardBackend>& Slot() {
  static std::shared_ptr<ClipboardBackend> backend = std::make_shared<MemoryClipboard>();
  return backend;
}

}  // namespace

std::string Clipboard::GetText() { return Slot()->GetText().value_or(std::string()); }

bool Clipboard::SetText(const std::string& text) { return Slot()->SetText(text); }

void Clipboard::Use(std::shared_ptr<ClipboardBackend> backend) {
  Slot() = backend != nullptr ? std::move(backend) : std::make_shared<MemoryClipboard>();
}

ClipboardBackend& Clipboard::Current() { return *Slot(); }

}  // namespace platform
