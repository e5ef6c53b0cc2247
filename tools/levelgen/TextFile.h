// Reads a whole file as bytes; nothing when it cannot be opened or read.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tonepath::levelgen {

inline std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.string().c_str(), "rb"), &std::fclose);
  if (!in) return std::nullopt;
  std::string text;
  char buffer[1 << 14];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) text.append(buffer, got);
  if (std::ferror(in.get()) != 0) return std::nullopt;
  return text;
}

}  // namespace tonepath::levelgen
