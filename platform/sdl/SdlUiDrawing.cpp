#include "platform/sdl/SdlUiDrawing.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/PixelResize.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/GlyphSprites.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDrawList.h"
#include "platform/sdl/FramePicture.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlShownCopy.h"

namespace platform {
namespace {

constexpr const char* kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr std::size_t kMaxCachedTexts = 600;

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Renders one glyph white into a square sprite, centred; the glyph keeps its own coverage as alpha.
SpritePtr RenderGlyph(const std::string& utf8, int pixelSize, bool bold) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
  FontPtr font(TTF_OpenFont(bold ? kFontBold : kFontRegular, std::max(1, pixelSize * 4 / 5)));
  if (!font) return nullptr;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font.get(), utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return nullptr;
  SDL_Surface* glyph = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (glyph == nullptr) return nullptr;
  // The font's line box holds ascender and descender space: centre the inked part, not the box.
  int top = glyph->h, bottom = -1, left = glyph->w, right = -1;
  const auto alphaAt = [glyph](int x, int y) {
    return static_cast<const Uint8*>(glyph->pixels)[y * glyph->pitch + x * 4 + 3];
  };
  for (int y = 0; y < glyph->h; ++y) {
    for (int x = 0; x < glyph->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  const int size = pixelSize;
  std::vector<Color32> pixels(static_cast<size_t>(size * size), Color32{255, 255, 255, 0});
  if (bottom >= 0) {
    const int offsetX = (size - (right - left + 1)) / 2 - left;
    const int offsetY = (size - (bottom - top + 1)) / 2 - top;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const int tx = x + offsetX;
        const int ty = y + offsetY;
        if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
        pixels[static_cast<size_t>(ty * size + tx)].a = alphaAt(x, y);
      }
    }
  }
  SDL_FreeSurface(glyph);
  return std::make_shared<const Sprite>("glyph " + utf8, size, size, std::move(pixels));
}

bool Fits(TTF_Font* font, const std::string& text, int width) {
  int w = 0;
  return TTF_SizeUTF8(font, text.c_str(), &w, nullptr) != 0 || w <= width;
}

// The longest start of `word` no wider than `width`, at least one character, cut between characters.
std::size_t FittingStart(TTF_Font* font, const std::string& word, int width) {
  std::size_t fits = 0;
  std::size_t next = 0;
  while (next < word.size()) {
    std::size_t end = next + 1;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;  // whole UTF-8 characters
    if (fits > 0 && !Fits(font, word.substr(0, end), width)) break;
    fits = next = end;
  }
  return fits;
}

// The text broken into lines no wider than `width` at its spaces, each line without the spaces it was
// broken at, its own line breaks kept; a word wider than a line is broken where it overflows. SDL_ttf's
// wrapping keeps the breaking space at the start of the next line, which pushes a centred or
// right-aligned line aside.
std::string WrapLines(TTF_Font* font, const std::string& text, int width) {
  std::string wrapped;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line;
    std::size_t at = start;
    while (at < end) {
      const std::size_t wordEnd = std::min(text.find(' ', at), end);
      if (wordEnd > at) {
        std::string word = text.substr(at, wordEnd - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (Fits(font, longer, width)) {
          line = longer;
        } else {
          if (!line.empty()) wrapped += line + "\n";
          while (!Fits(font, word, width)) {
            const std::size_t cut = FittingStart(font, word, width);
            wrapped += word.substr(0, cut) + "\n";
            word.erase(0, cut);
          }
          line = word;
        }
      }
      at = wordEnd + 1;
    }
    wrapped += line;
    if (end == text.size()) break;
    wrapped += "\n";
    start = end + 1;
  }
  return wrapped;
}

}  // namespace

struct SdlUiDrawing::Impl {
  SDL_Renderer* renderer = nullptr;
  // Shown copies only pay where every pixel of a copy is the processor's work.
  bool software = false;
  bool ttfStarted = false;
  std::map<std::pair<bool, int>, FontPtr> fonts;  // (bold, pixel size)
  // Sprites are kept alive by the cache so a freed sprite's address is never taken for another.
  struct ScaledTexture {
    SpritePtr sprite;
    SdlTexturePtr texture;
    std::unique_ptr<ShownImage> image;  // a shown copy's, instead of a texture
    std::uint64_t serial = 0;
    long lastUse = 0;
  };
  std::map<std::tuple<const Sprite*, int, int>, ScaledTexture> scaled;
  std::map<std::tuple<const Sprite*, int, int, Tint>, ScaledTexture> shown;
  struct CachedText {
    SdlTexturePtr texture;
    std::uint64_t serial = 0;
    int width = 0, height = 0;
    long lastUse = 0;
    std::vector<Color32> pixels;  // kept for its shown copies, with the software renderer only
  };
  // Texts at the colour they are shown with, by their texture's serial and the colour.
  struct ShownText {
    std::unique_ptr<ShownImage> image;
    long lastUse = 0;
  };
  std::map<std::pair<std::uint64_t, Tint>, ShownText> shownTexts;
  // Text, size, bold, wrap, wrap width, alignment (wrapped lines are aligned inside the texture).
  std::map<std::tuple<std::string, int, bool, bool, int, int>, CachedText> texts;
  long frame = 0;
  // One copy or fill of the user interface; a fill has no texture.
  struct Command {
    SDL_Texture* texture = nullptr;
    ShownImage* image = nullptr;
    std::uint64_t serial = 0;
    SDL_Rect src{};
    SDL_FRect dst{};
    Uint8 r = 0, g = 0, b = 0, a = 0;
    int order = -1;  // the image's PlanCover
  };
  // What Plan worked out for each layer, for DrawPlanned.
  std::array<std::vector<Command>, 3> planned;

  TTF_Font* Font(bool bold, int size) {
    auto& slot = fonts[{bold, size}];
    if (!slot) slot.reset(TTF_OpenFont(bold ? kFontBold : kFontRegular, size));
    return slot.get();
  }

  // The sprite already resized to the size it is drawn at: a renderer without a GPU then copies it
  // pixel for pixel instead of stretching and blending in one slow pass every frame, and a glyph icon
  // drawn small keeps its thin strokes (see ResizePixels). Slides move widgets without resizing them, so
  // the same textures serve frame after frame.
  const ScaledTexture* SpriteTexture(const SpritePtr& sprite, int width, int height) {
    const auto key = std::make_tuple(sprite.get(), width, height);
    auto it = scaled.find(key);
    if (it != scaled.end()) {
      it->second.lastUse = frame;
      return &it->second;
    }
    std::vector<Color32> pixels = ResizePixels(sprite->pixels(), sprite->width(), sprite->height(), width, height);
    if (pixels.empty()) return nullptr;
    SdlSurfacePtr stretched(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_RGBA32));
    if (!stretched) return nullptr;
    ScaledTexture entry;
    entry.sprite = sprite;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer, stretched.get()));
    entry.lastUse = frame;
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.serial = NextTextureSerial();
    if (scaled.size() >= kMaxCachedTexts) TrimScaled();
    return &scaled.emplace(key, std::move(entry)).first->second;
  }

  // The sprite at the size and colour it is shown with (see SdlShownCopy), once it is shown so in two
  // plans running (each layer is planned once a frame); null before.
  const ScaledTexture* ShownTexture(const SpritePtr& sprite, int width, int height, Tint tint) {
    ScaledTexture& s = shown[std::make_tuple(sprite.get(), width, height, tint)];
    const bool shownJustBefore = s.lastUse > 0 && frame - s.lastUse <= 2;
    s.lastUse = frame;
    if (s.image || !shownJustBefore) return s.image ? &s : nullptr;
    s.sprite = sprite;
    s.image = ShownImage::Make(ResizePixels(sprite->pixels(), sprite->width(), sprite->height(), width, height), width,
                               height, tint, DrawnIntoFormat(renderer));
    s.serial = NextTextureSerial();
    return s.image ? &s : nullptr;
  }

  // Drops the sizes not drawn in the last few frames (pulsing sparkles make a new size every frame).
  void TrimScaled() {
    for (auto it = scaled.begin(); it != scaled.end();) {
      it = frame - it->second.lastUse > 2 ? scaled.erase(it) : std::next(it);
    }
  }

  const CachedText* TextTexture(const Text& text, int size, int wrapWidth) {
    const auto key = std::make_tuple(text.text, size, text.bold, text.wrap, text.wrap ? wrapWidth : 0,
                                     text.wrap ? static_cast<int>(text.alignment) : 0);
    auto it = texts.find(key);
    if (it != texts.end()) {
      it->second.lastUse = frame;
      return &it->second;
    }
    TTF_Font* font = Font(text.bold, size);
    if (font == nullptr) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    if (text.wrap) {
      TTF_SetFontWrappedAlign(font, text.alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                    : text.alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                             : TTF_WRAPPED_ALIGN_CENTER);
    }
    // Wrapped here, then drawn breaking at line breaks only (a wrap length of 0).
    SDL_Surface* surface =
        text.wrap ? TTF_RenderUTF8_Blended_Wrapped(font, WrapLines(font, text.text, std::max(1, wrapWidth)).c_str(),
                                                   white, 0)
                  : TTF_RenderUTF8_Blended(font, text.text.c_str(), white);
    if (surface == nullptr) return nullptr;
    CachedText cached;
    cached.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
    cached.width = surface->w;
    cached.height = surface->h;
    if (software) {
      cached.pixels.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
      if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                            SDL_PIXELFORMAT_RGBA32, cached.pixels.data(), surface->w * 4) != 0) {
        cached.pixels.clear();
      }
    }
    cached.lastUse = frame;
    SDL_FreeSurface(surface);
    if (!cached.texture) return nullptr;
    SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
    cached.serial = NextTextureSerial();
    if (texts.size() >= kMaxCachedTexts) TrimTexts();
    return &texts.emplace(key, std::move(cached)).first->second;
  }

  // The text at the colour it is shown with, blended as SDL blends its texture with that modulation;
  // null without the software renderer or a modulation.
  ShownImage* ShownTextImage(const CachedText& text, Tint tint) {
    if (text.pixels.empty() || tint == kNoTint) return nullptr;
    ShownText& s = shownTexts[std::make_pair(text.serial, tint)];
    s.lastUse = frame;
    if (!s.image) {
      s.image = ShownImage::Make(text.pixels, text.width, text.height, tint, DrawnIntoFormat(renderer),
                                 ShownImage::Blending::modulated);
    }
    return s.image.get();
  }

  // The font size, at most `size`, at which the single line is no wider than `width` pixels.
  int FittingSize(const Text& text, int size, float width) {
    for (int tries = 0; tries < 4 && size > 1; ++tries) {
      TTF_Font* font = Font(text.bold, size);
      int w = 0;
      if (font == nullptr || TTF_SizeUTF8(font, text.text.c_str(), &w, nullptr) != 0) return size;
      if (static_cast<float>(w) <= width) return size;
      // Glyph widths do not scale exactly with the size: shrink by the ratio, then check again.
      size = std::max(1, std::min(size - 1, static_cast<int>(static_cast<float>(size) * width / static_cast<float>(w))));
    }
    return size;
  }

  // Drops the texts not drawn in the last few frames (counters and clocks make new ones every second).
  void TrimTexts() {
    for (auto it = texts.begin(); it != texts.end();) {
      it = frame - it->second.lastUse > 2 ? texts.erase(it) : std::next(it);
    }
  }
};

bool SdlUiDrawing::InstallGlyphs() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return false;
  if (!HasGlyphSpriteMaker()) InstallGlyphSpriteMaker(RenderGlyph);
  return true;
}

SdlUiDrawing::SdlUiDrawing(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
  SDL_RendererInfo info;
  impl_->software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  impl_->ttfStarted = InstallGlyphs();
}

SdlUiDrawing::SdlUiDrawing(SdlBackend& backend) : SdlUiDrawing(backend.renderer()) {
  // The backend has already set the renderer's viewport to the game area: draw from its origin.
  backdropPass_ = SdlBackend::AddBackdropPass(
      [this](SDL_Renderer*, const SDL_Rect&) { DrawPlanned(UiLayer::backdrop); },
      [this](const SDL_Rect& area, FramePicture& picture) {
        Plan(SDL_Rect{0, 0, area.w, area.h}, UiLayer::backdrop, picture);
      });
  drawPass_ = SdlBackend::AddDrawPass(
      [this](SDL_Renderer*, const SDL_Rect&) { DrawPlanned(UiLayer::overSprites); },
      [this](const SDL_Rect& area, FramePicture& picture) {
        Plan(SDL_Rect{0, 0, area.w, area.h}, UiLayer::overSprites, picture);
      });
}

SdlUiDrawing::~SdlUiDrawing() {
  if (drawPass_ >= 0) SdlBackend::RemoveDrawPass(drawPass_);
  if (backdropPass_ >= 0) SdlBackend::RemoveDrawPass(backdropPass_);
  impl_->shownTexts.clear();
  impl_->texts.clear();
  impl_->fonts.clear();
  impl_->scaled.clear();
  impl_->shown.clear();
}

bool SdlUiDrawing::fontsReady() const { return impl_->ttfStarted && impl_->Font(false, 32) != nullptr; }

void SdlUiDrawing::Draw(const SDL_Rect& viewport, UiLayer layer) {
  FramePicture unused;
  Plan(viewport, layer, unused);
  DrawPlanned(layer);
}

void SdlUiDrawing::Plan(const SDL_Rect& viewport, UiLayer layer, FramePicture& picture) {
  Impl& d = *impl_;
  ++d.frame;
  std::erase_if(d.shown, [&d](const auto& s) { return d.frame - s.second.lastUse > 4; });
  std::erase_if(d.shownTexts, [&d](const auto& s) { return d.frame - s.second.lastUse > 4; });
  std::vector<Impl::Command>& planned = d.planned[static_cast<std::size_t>(layer)];
  planned.clear();
  const float scale = static_cast<float>(viewport.w) / static_cast<float>(Screen::kReferenceWidth);
  const auto toPixels = [&](const Rect& r) {
    SDL_FRect p;
    p.x = static_cast<float>(viewport.x) + r.x * scale;
    p.y = static_cast<float>(viewport.y) + (static_cast<float>(Screen::kReferenceHeight) - r.y - r.height) * scale;
    p.w = r.width * scale;
    p.h = r.height * scale;
    return p;
  };
  const auto add = [&](Impl::Command command) {
    picture.Add(command.serial);
    for (const int v : {command.src.x, command.src.y, command.src.w, command.src.h}) picture.Add(v);
    for (const float v : {command.dst.x, command.dst.y, command.dst.w, command.dst.h}) picture.Add(v);
    for (const Uint8 v : {command.r, command.g, command.b, command.a}) picture.Add(v);
    if (command.image != nullptr) {
      command.order = PlanCover(d.renderer, *command.image, command.src, static_cast<int>(command.dst.x),
                                static_cast<int>(command.dst.y));
    }
    planned.push_back(command);
  };
  for (const UiDrawItem& item : CollectUiDrawItems(layer)) {
    const Color c = item.color;
    if (c.a <= 0.0f || item.rect.width <= 0 || item.rect.height <= 0) continue;
    SDL_FRect dst = toPixels(item.rect);
    const Uint8 r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b), a = ToByte(c.a);
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
      if (fill <= 0) continue;
      if (!image->sprite) {
        dst.w *= fill;
        add({nullptr, nullptr, 0, {}, dst, r, g, b, a});
        continue;
      }
      const auto sw = static_cast<float>(image->sprite->width());
      const auto sh = static_cast<float>(image->sprite->height());
      if (image->preserveAspect && sw > 0 && sh > 0) {
        const float fit = std::min(dst.w / sw, dst.h / sh);
        dst = SDL_FRect{dst.x + (dst.w - sw * fit) * 0.5f, dst.y + (dst.h - sh * fit) * 0.5f, sw * fit, sh * fit};
      }
      const SDL_Rect at{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                        static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))};
      if (at.w <= 0 || at.h <= 0) continue;
      const int shown = static_cast<int>(std::lround(static_cast<float>(at.w) * fill));
      const SDL_FRect part{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(shown),
                           static_cast<float>(at.h)};
      if (const Impl::ScaledTexture* tinted =
              d.software ? d.ShownTexture(image->sprite, at.w, at.h, TintOf(r, g, b, a)) : nullptr) {
        add({nullptr, tinted->image.get(), tinted->serial, SDL_Rect{0, 0, shown, at.h}, part, 255, 255, 255, 255});
        continue;
      }
      const Impl::ScaledTexture* texture = d.SpriteTexture(image->sprite, at.w, at.h);
      if (texture == nullptr) continue;
      add({texture->texture.get(), nullptr, texture->serial, SDL_Rect{0, 0, shown, at.h}, part, r, g, b, a});
    } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
      if (text->text.empty() || !d.ttfStarted) continue;
      int size = std::max(1, static_cast<int>(std::lround(text->fontSize * item.scale * scale)));
      if (text->shrinkToFit && !text->wrap) size = d.FittingSize(*text, size, dst.w);
      const auto* cached = d.TextTexture(*text, size, static_cast<int>(dst.w));
      if (cached == nullptr) continue;
      const auto w = static_cast<float>(cached->width);
      const auto h = static_cast<float>(cached->height);
      float x = dst.x + (dst.w - w) * 0.5f;
      if (text->alignment == TextAlignment::Left) x = dst.x;
      if (text->alignment == TextAlignment::Right) x = dst.x + dst.w - w;
      if (text->clipToRect && (h > dst.h || w > dst.w)) {
        const float shownW = std::min(w, dst.w);
        float shownH = std::min(h, dst.h);
        // A wrapped block is cut between two lines, never through one.
        if (TTF_Font* font = d.Font(text->bold, size); font != nullptr && text->wrap && h > dst.h) {
          const auto line = static_cast<float>(std::max(1, TTF_FontLineSkip(font)));
          shownH = std::max(line, std::floor(dst.h / line) * line);
        }
        if (w > dst.w) x = dst.x;
        const SDL_Rect src{0, 0, static_cast<int>(shownW), static_cast<int>(shownH)};
        const SDL_FRect part{std::round(x), std::round(h > dst.h ? dst.y : dst.y + (dst.h - h) * 0.5f),
                             static_cast<float>(src.w), static_cast<float>(src.h)};
        add({cached->texture.get(), d.ShownTextImage(*cached, TintOf(r, g, b, a)), cached->serial, src, part, r, g, b, a});
        continue;
      }
      const SDL_FRect at{std::round(x), std::round(dst.y + (dst.h - h) * 0.5f), w, h};
      add({cached->texture.get(), d.ShownTextImage(*cached, TintOf(r, g, b, a)), cached->serial,
           SDL_Rect{0, 0, cached->width, cached->height}, at, r, g, b, a});
    }
  }
}

void SdlUiDrawing::DrawPlanned(UiLayer layer) {
  Impl& d = *impl_;
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
  for (const Impl::Command& command : d.planned[static_cast<std::size_t>(layer)]) {
    if (command.image != nullptr) {
      const int x = static_cast<int>(command.dst.x);
      const int y = static_cast<int>(command.dst.y);
      // A text keeps its texture for where the image cannot be drawn directly.
      if (command.texture == nullptr) {
        command.image->Draw(d.renderer, command.src, x, y, command.order);
        continue;
      }
      if (command.image->DrawDirectly(d.renderer, command.src, x, y, command.order)) continue;
    }
    if (command.texture == nullptr) {
      SDL_SetRenderDrawColor(d.renderer, command.r, command.g, command.b, command.a);
      SDL_RenderFillRectF(d.renderer, &command.dst);
      continue;
    }
    SDL_SetTextureColorMod(command.texture, command.r, command.g, command.b);
    SDL_SetTextureAlphaMod(command.texture, command.a);
    SDL_RenderCopyF(d.renderer, command.texture, &command.src, &command.dst);
  }
}

bool SdlUiDrawing::StartsOpaqueOver(UiLayer layer, const SDL_Rect& area) const {
  const std::vector<Impl::Command>& planned = impl_->planned[static_cast<std::size_t>(layer)];
  if (planned.empty()) return false;
  const Impl::Command& first = planned.front();
  if (first.image == nullptr || first.texture != nullptr || !first.image->opaque()) return false;
  const int x = static_cast<int>(first.dst.x);
  const int y = static_cast<int>(first.dst.y);
  return first.src.x == 0 && first.src.y == 0 && x <= area.x && y <= area.y && x + first.src.w >= area.x + area.w &&
         y + first.src.h >= area.y + area.h && first.src.w <= first.image->width() &&
         first.src.h <= first.image->height();
}

}  // namespace platform
