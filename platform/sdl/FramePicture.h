#pragma once
// A fingerprint of what one frame draws: the area drawn into and every drawn item's texture, rectangles,
// colours and angle, in order. Textures are named by a number never given twice (see NextTextureSerial),
// not by their address, which a texture made after another was freed may take. Two frames with equal
// fingerprints show the same picture, so the window keeps the one it shows instead of drawing it again.

#include <bit>
#include <cstdint>
#include <type_traits>

namespace platform {

class FramePicture {
 public:
  template <typename T>
  void Add(T value) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "only scalars: struct padding is not part of a picture");
    if constexpr (std::is_enum_v<T>) {
      Mix(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, double>) {
      Mix(std::bit_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
      Mix(std::bit_cast<std::uint32_t>(value));
    } else {
      Mix(static_cast<std::uint64_t>(value));
    }
  }
  // Marks the picture as one that cannot be told from the fingerprint (a pass that draws without
  // describing itself): it never equals another.
  void AddUnknown() { unknown_ = true; }

  bool known() const { return !unknown_; }
  std::uint64_t value() const { return hash_; }

 private:
  void Mix(std::uint64_t v) {
    // One round of a 64-bit multiply-rotate mix per value: the order of the values counts.
    hash_ ^= v * 0x9E3779B97F4A7C15ull;
    hash_ = std::rotl(hash_, 27) * 0xC2B2AE3D27D4EB4Full + 0x165667B19E3779F9ull;
  }

  std::uint64_t hash_ = 0x27D4EB2F165667C5ull;
  bool unknown_ = false;
};

// A number for a texture just made, never given before in this run.
inline std::uint64_t NextTextureSerial() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace platform
