#pragma once
// A clipboard for tests of its readers: it holds text like any clipboard, or answers the way a system
// clipboard can go wrong. Counts its calls.
//
//   auto clipboard = std::make_shared<platform::ClipboardDouble>();
//   platform::Clipboard::Use(clipboard);
//   clipboard->answer = platform::ClipboardDouble::Answer::invalidUtf8;

#include <cstddef>
#include <string>

#include "platform/clipboard/Clipboard.h"

namespace platform {

class ClipboardDouble final : public ClipboardBackend {
 public:
  enum class Answer {
    text,         // what it holds
    failure,      // cannot be read (Clipboard::GetText reads it as empty)
    huge,         // what it holds, repeated up to `hugeBytes` (a run of 'x' when it holds nothing)
    invalidUtf8,  // what it holds, broken by bytes that are no UTF-8: a stray continuation byte, a
                  // lead byte with no continuation, an overlong form, 0xFF, and a cut-off sequence at the end
  };

  Answer answer = Answer::text;
  bool refusesText = false;
  std::size_t hugeBytes = std::size_t{1} << 20;
  std::string text;
  int gets = 0;
  int sets = 0;

  std::optional<std::string> GetText() override;
  bool SetText(const std::string& value) override;
};

}  // namespace platform
