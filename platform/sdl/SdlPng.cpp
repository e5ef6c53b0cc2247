/*
 * Wraps the pixels in an SDL surface and has SDL_image write the PNG through a stream whose
 * callbacks fill a byte vector. EncodePng keeps the ByteSink on its stack and hangs it on the
 * stream's data1, where Sink finds it for the size, seek and write callbacks.
 */
#include "platform/sdl/SdlPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform {
namespace {

// An SDL stream that appends what is written to a byte vector.
struct ByteSink {
  std::vector<std::uint8_t>* bytes;
  Sint64 position = 0;
};

ByteSink& Sink(SDL_RWops* rw) { return *static_cast<ByteSink*>(rw->hidden.unknown.data1); }

Sint64 SinkSize(SDL_RWops* rw) { return static_cast<Sint64>(Sink(rw).bytes->size()); }

// Seeking past the end is allowed: the vector grows at the next write, with zeros in the gap.
Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  ByteSink& sink = Sink(rw);
  const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? sink.position : SinkSize(rw);
  if (base + offset < 0) return SDL_SetError("seek before the start");
  sink.position = base + offset;
  return sink.position;
}

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  ByteSink& sink = Sink(rw);
  const std::size_t length = size * count;
  const auto at = static_cast<std::size_t>(sink.position);
  // Grows just as far as needed and overwrites the rest: with 10 bytes held and the position at 8,
  // writing 4 replaces two and ends at 12.
  if (sink.bytes->size() < at + length) sink.bytes->resize(at + length);
  if (length > 0) std::memcpy(sink.bytes->data() + at, data, length);
  sink.position += static_cast<Sint64>(length);
  return count;
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

// Nothing to release: EncodePng owns both the sink and the vector.
int SinkClose(SDL_RWops*) { return 0; }

}  // namespace

std::vector<std::uint8_t> EncodePng(const std::vector<Color32>& pixels, int width, int height) {
  std::vector<std::uint8_t> bytes;
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return bytes;
  }
  // SDL only reads the pixels through the surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return bytes;
  ByteSink sink{&bytes};
  SDL_RWops* rw = SDL_AllocRW();
  if (rw != nullptr) {
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    // The 0 leaves the stream open for SDL_FreeRW below; a failed write may have left part of a
    // file, so the bytes are dropped.
    if (IMG_SavePNG_RW(surface, rw, 0) != 0) bytes.clear();
    SDL_FreeRW(rw);
  }
  SDL_FreeSurface(surface);
  return bytes;
}

}  // namespace platform
