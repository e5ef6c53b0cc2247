#pragma once
// The system clipboard through SDL, which needs SDL's video system running (the window's backend puts
// it in place while its window is open, see Clipboard.h). Without video, or when SDL cannot reach the
// clipboard, reading gives nothing and setting is refused. SDL passes text as C strings: a text set here
// ends at its first zero byte.

#include "platform/clipboard/Clipboard.h"

namespace platform {

class SdlClipboard final : public ClipboardBackend {
 public:
  std::optional<std::string> GetText() override;
  bool SetText(const std::string& text) override;
};

}  // namespace platform
