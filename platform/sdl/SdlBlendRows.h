#pragma once
// Rows of 32-bit pixels blended over others with the arithmetic of SDL's own blitter for a copy with
// per-pixel alpha between two formats of the same colour layout with alpha in the top byte (the one
// its software renderer runs for a blended copy without modulation): a clear pixel leaves the one
// under it, an opaque one replaces it, any other gives per byte (s * a >> 8) + (d * (255 - a) >> 8),
// where the alpha byte's own s is taken as 255. The bytes come out as SDL's do, so a frame is the same
// whoever blends it.

#include <cstdint>

namespace platform {

void BlendRow(const std::uint32_t* source, std::uint32_t* destination, int count);

// The arithmetic of SDL's blitters for a copy with colour or alpha modulation (texts), whose source
// colours, once modulated, are multiplied by their alpha over 255: with `source` so multiplied already
// (alpha in the top byte), each byte becomes s + (255 - a) * d / 255, cut to a whole number.
void BlendPremultipliedRow(const std::uint32_t* source, std::uint32_t* destination, int count);

// True when SDL's blitter, as linked, blends `sourceFormat` over `destinationFormat` to the very bytes
// BlendRow gives, checked once per pair of formats on a table of pixels; false for any format BlendRow
// does not handle.
bool SdlBlendsAsBlendRow(std::uint32_t sourceFormat, std::uint32_t destinationFormat);

}  // namespace platform
