/*
 * Blends rows of 32-bit pixels in integer arithmetic and tests whether SDL's blitter gives the
 * same bytes. BlendRow takes four pixels at a time where SSE2 exists and hands the remainder to
 * BlendPixel, so both paths must keep identical rounding. BlendPremultipliedRow stands apart,
 * dividing by 255 instead of shifting. SdlBlendsAsBlendRow runs BlendRow and SDL over one table of
 * pixels and remembers the answer for each format pair under a mutex.
 */
#include "platform/sdl/SdlBlendRows.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// The shift by 8 rounds down: with alpha 128, a source byte of 200 over 100 gives 100 + 49 = 149,
// and an opaque destination's alpha becomes 127 + 126 = 253. The two terms add up to at most 254,
// so no byte carries into the next.
std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t sc = shift == 24 ? 255 : (s >> shift) & 0xFF;
    const std::uint32_t dc = (d >> shift) & 0xFF;
    const std::uint32_t taken = shift == 24 ? a * sc >> 8 : sc * a >> 8;
    out |= (taken + (dc * (255 - a) >> 8)) << shift;
  }
  return out;
}

#if defined(__SSE2__)
// Two pixels widened to 16-bit lanes, blended as BlendPixel does without its two special cases.
__m128i BlendWide(__m128i s, __m128i d, __m128i alpha) {
  // Lanes 3 and 7 hold the alpha bytes; or-ing 0xFF into their multiplier gives a * 255, as
  // BlendPixel does. Products reach 255 * 255 = 65025, which still fits an unsigned 16-bit lane.
  const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  const __m128i taken = _mm_srli_epi16(_mm_mullo_epi16(s, _mm_or_si128(alpha, alphaLane)), 8);
  const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_xor_si128(alpha, _mm_set1_epi16(0xFF))), 8);
  return _mm_add_epi16(taken, kept);
}
#endif

}  // namespace

void BlendRow(const std::uint32_t* source, std::uint32_t* destination, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i alphaBits = _mm_and_si128(s, opaque);
    const __m128i isClear = _mm_cmpeq_epi32(alphaBits, zero);
    const int clearMask = _mm_movemask_epi8(isClear);
    if (clearMask == 0xFFFF) continue;
    const __m128i isOpaque = _mm_cmpeq_epi32(alphaBits, opaque);
    auto* to = reinterpret_cast<__m128i*>(destination + i);
    if (_mm_movemask_epi8(isOpaque) == 0xFFFF) {
      _mm_storeu_si128(to, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(to);
    // Each pixel's alpha in all four of its 16-bit lanes.
    const __m128i a32 = _mm_srli_epi32(s, 24);
    // Alpha 0x80 becomes 0x00800080, and unpacking that with itself repeats it over the pixel's
    // four lanes.
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    const __m128i alphaLow = _mm_unpacklo_epi32(a16, a16);
    const __m128i alphaHigh = _mm_unpackhi_epi32(a16, a16);
    const __m128i low = BlendWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphaLow);
    const __m128i high = BlendWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphaHigh);
    __m128i blended = _mm_packus_epi16(low, high);
    // The formula alone would darken the special cases: alpha 255 turns 200 into 199, and alpha 0
    // turns an underlying 100 into 99. The masks put the exact source or destination pixel back.
    blended = _mm_or_si128(_mm_and_si128(isOpaque, s), _mm_andnot_si128(isOpaque, blended));
    blended = _mm_or_si128(_mm_and_si128(isClear, d), _mm_andnot_si128(isClear, blended));
    _mm_storeu_si128(to, blended);
  }
#endif
  for (; i < count; ++i) destination[i] = BlendPixel(source[i], destination[i]);
}

// Needs every colour byte to be no larger than its alpha; then a sum stays within 255, otherwise
// it would carry into the neighbouring byte. With alpha 128, 100 over 100 gives 100 + 12700 / 255
// = 149.
void BlendPremultipliedRow(const std::uint32_t* source, std::uint32_t* destination, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = source[i];
    const std::uint32_t a = s >> 24;
    if (a == 0) continue;
    if (a == 255) {
      destination[i] = s;
      continue;
    }
    const std::uint32_t d = destination[i];
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      out |= (((s >> shift) & 0xFF) + (255 - a) * ((d >> shift) & 0xFF) / 255) << shift;
    }
    destination[i] = out;
  }
}

bool SdlBlendsAsBlendRow(std::uint32_t sourceFormat, std::uint32_t destinationFormat) {
  static std::mutex guard;
  static std::map<std::pair<std::uint32_t, std::uint32_t>, bool> checked;
  const std::lock_guard<std::mutex> lock(guard);
  const auto key = std::make_pair(sourceFormat, destinationFormat);
  if (const auto found = checked.find(key); found != checked.end()) return found->second;
  // Stays false for unsupported formats and when an SDL call below fails; that answer is
  // remembered too.
  bool same = false;
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  Uint32 dr = 0, dg = 0, db = 0, da = 0;
  if (SDL_PixelFormatEnumToMasks(sourceFormat, &bpp, &r, &g, &b, &a) == SDL_TRUE && bpp == 32 && a == 0xFF000000u &&
      SDL_PixelFormatEnumToMasks(destinationFormat, &bpp, &dr, &dg, &db, &da) == SDL_TRUE && bpp == 32 && dr == r &&
      dg == g && db == b && (da == 0 || da == a)) {
    // Every alpha against a spread of source and destination bytes.
    constexpr std::size_t kW = 256;
    constexpr std::size_t kH = 24;
    std::vector<std::uint32_t> source(kW * kH), under(kW * kH), ours, theirs;
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return seed >> 8;
    };
    // Row 0 over clear black, row 1 over opaque white, the rest over anything.
    for (std::size_t y = 0; y < kH; ++y) {
      for (std::size_t x = 0; x < kW; ++x) {
        // The column number is the alpha, so every row runs through 0 to 255.
        source[y * kW + x] = (static_cast<std::uint32_t>(x) << 24) | (next() & 0xFFFFFF);
        under[y * kW + x] = y < 2 ? (y == 0 ? 0u : 0xFFFFFFFFu) : next() | (next() << 24);
      }
    }
    ours = under;
    theirs = under;
    for (std::size_t y = 0; y < kH; ++y) BlendRow(&source[y * kW], &ours[y * kW], static_cast<int>(kW));
    // The surfaces borrow the vectors' memory: SDL blends straight into `theirs`, and freeing a
    // surface leaves the pixels to the vector.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(source.data(), static_cast<int>(kW), static_cast<int>(kH), 32,
                                                           static_cast<int>(kW * 4), sourceFormat);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(theirs.data(), static_cast<int>(kW), static_cast<int>(kH), 32,
                                                         static_cast<int>(kW * 4), destinationFormat);
    if (from != nullptr && to != nullptr && SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND) == 0 &&
        SDL_BlitSurface(from, nullptr, to, nullptr) == 0) {
      same = std::memcmp(ours.data(), theirs.data(), ours.size() * 4) == 0;
    }
    if (from != nullptr) SDL_FreeSurface(from);
    if (to != nullptr) SDL_FreeSurface(to);
  }
  checked[key] = same;
  return same;
}

}  // namespace platform
