// Any text either fails to parse or gives a tree that prints and parses back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/json/JsonNode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto node = platform::JsonNode::Parse(text);
  if (!node) return 0;
  const auto again = platform::JsonNode::Parse(node->ToCompact());
  if (!again || !(*again == *node)) std::abort();
  for (const auto& item : node->Items()) {
    (void)item.AsText();
    (void)item.AsInt();
    (void)item["r"][0];
  }
  return 0;
}
