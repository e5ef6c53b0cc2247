#pragma once
// The clipboard as the game sees it: get text, set text. What stands behind it depends on the backend:
// the desktop backend puts the system clipboard there for as long as its window is open (SdlClipboard);
// headless runs and tests get a clipboard in memory, or a double of their own (ClipboardDouble).
// A clipboard that cannot be read reads as empty; the text is passed on as the system gives it, so its
// reader must expect any bytes and any size. Main thread only.
//
//   platform::Clipboard::SetText(level);
//   const std::string pasted = platform::Clipboard::GetText();

#include <memory>
#include <optional>
#include <string>

namespace platform {

class ClipboardBackend {
 public:
  virtual ~ClipboardBackend() = default;
  // None when the clipboard cannot be read.
  virtual std::optional<std::string> GetText() = 0;
  // False when the clipboard refused the text.
  virtual bool SetText(const std::string& text) = 0;
};

// A clipboard of this process only.
class MemoryClipboard final : public ClipboardBackend {
 public:
  std::optional<std::string> GetText() override { return text_; }
  bool SetText(const std::string& text) override {
    text_ = text;
    return true;
  }

 private:
  std::string text_;
};

class Clipboard {
 public:
  static std::string GetText();
  static bool SetText(const std::string& text);

  // The clipboard from now on; none goes back to a fresh one in memory.
  static void Use(std::shared_ptr<ClipboardBackend> backend);
  static ClipboardBackend& Current();
};

}  // namespace platform
