/*
 * Draws the adverts that the SDK reports as showing over the game, and turns clicks and keys into
 * closes and banner clicks. No advert state is kept here: drawing, the frame fingerprint and event
 * handling each ask the SDK afresh. Drawing and hit tests share the same layout code, so a click
 * lands on what is seen. The constructor taking a backend hooks all this into its draw passes and
 * event filters, and the destructor unhooks it.
 */
#include "platform/sdl/SdlAdvertOverlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "platform/ads/AdvertSdk.h"
#include "platform/engine/Screen.h"
#include "platform/sdl/FramePicture.h"
#include "platform/sdl/SdlBackend.h"

namespace platform {
namespace {

constexpr const char* kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

constexpr SDL_Color kBackdrop{24, 28, 44, 255};
constexpr SDL_Color kCard{44, 52, 80, 255};
constexpr SDL_Color kDim{70, 78, 108, 255};
constexpr SDL_Color kBadge{250, 204, 21, 255};
constexpr SDL_Color kInk{24, 28, 44, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kSoft{190, 198, 220, 255};
constexpr SDL_Color kWarning{255, 160, 150, 255};
constexpr SDL_Color kCloseFace{236, 238, 244, 255};
constexpr SDL_Color kBannerFace{248, 248, 250, 255};
constexpr SDL_Color kBannerEdge{206, 210, 220, 255};

// Where the full-screen advert's parts go in a game area of w x h pixels (y down).
struct FullScreenLayout {
  // Lengths are given for the reference width and scaled by the real one. In an area 540 x 960
  // with a reference width of 1080, `Px(56)` is 28 and the close button is centred at (488, 52).
  explicit FullScreenLayout(int w, int h) : scale(static_cast<float>(w) / static_cast<float>(Screen::kReferenceWidth)) {
    radius = Px(56);
    closeX = w - Px(104);
    closeY = Px(104);
    // Height is split in percent, not scaled by width. At 540 x 960 the card starts at y 288 and
    // is 326 high, which puts the bar at y 642.
    card = {Px(96), h * 30 / 100, w - Px(192), h * 34 / 100};
    bar = {card.x, card.y + card.h + Px(56), card.w, std::max(Px(18), 2)};
  }
  int Px(float reference) const { return static_cast<int>(std::lround(reference * scale)); }
  // The close button with a margin, so a finger need not hit the circle exactly.
  bool OnClose(float x, float y) const {
    // A radius of 28 answers up to 39.2 pixels from the centre.
    const float reach = static_cast<float>(radius) * 1.4f;
    return std::hypot(x - static_cast<float>(closeX), y - static_cast<float>(closeY)) <= reach;
  }

  float scale;
  int radius = 0;
  int closeX = 0;
  int closeY = 0;
  SDL_Rect card{};
  SDL_Rect bar{};
};

// A bottom banner sits inside the game area at its foot, or right below it when the window keeps a
// strip there.
SDL_Rect BannerRect(const VisibleBanner& banner, int w, int h, bool below) {
  // A banner wider than the area is cut to its width; a narrower one is centred, so 320 in 540
  // starts at x 110.
  const int bw = std::min(banner.width, w);
  // With `below` set, a bottom banner starts at y = h, the first row outside the game area.
  const int y = banner.position == BannerPosition::top ? 0 : below ? h : h - banner.height;
  return {(w - bw) / 2, y, bw, banner.height};
}

// How high a full-width adaptive banner is, for each pixel of the game area's width.
float AdaptiveBannerHeightPerWidth() {
  return static_cast<float>(BannerSize::AnchoredAdaptiveHeightDp(BannerSize::kPhoneWidthDp) /
                            BannerSize::kPhoneWidthDp);
}

void Fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color c) {
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &rect);
}

// Fills the circle row by row. Each row's half width comes from Pythagoras: with radius 5, the row
// at `dy` 3 reaches 4 pixels to each side.
void FillCircle(SDL_Renderer* renderer, int cx, int cy, int radius, SDL_Color c) {
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  for (int dy = -radius; dy <= radius; ++dy) {
    const int dx = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
    SDL_RenderDrawLine(renderer, cx - dx, cy + dy, cx + dx, cy + dy);
  }
}

// Kept apart from `IsInput` because releases are let through while an advert covers the game.
bool IsRelease(Uint32 type) {
  return type == SDL_KEYUP || type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP || type == SDL_CONTROLLERBUTTONUP ||
         type == SDL_JOYBUTTONUP || type == SDL_CONTROLLERTOUCHPADUP;
}

// Presses, moves and typing; device arrivals and releases are not among them.
bool IsInput(Uint32 type) {
  switch (type) {
    case SDL_KEYDOWN: case SDL_TEXTEDITING: case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION: case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEWHEEL:
    case SDL_JOYAXISMOTION: case SDL_JOYBALLMOTION: case SDL_JOYHATMOTION: case SDL_JOYBUTTONDOWN:
    case SDL_CONTROLLERAXISMOTION: case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERTOUCHPADDOWN: case SDL_CONTROLLERTOUCHPADMOTION:
    case SDL_FINGERDOWN: case SDL_FINGERMOTION:
    case SDL_DOLLARGESTURE: case SDL_MULTIGESTURE:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Holds the SDK reference, the pointer conversion and the font cache, along with the drawing
// helpers that use them.
struct SdlAdvertOverlay::Impl {
  Impl(AdvertSdk& s, WindowToScreen map) : sdk(s), toScreen(std::move(map)) { fontsStarted = TTF_Init() == 0; }
  ~Impl() {
    // Fonts have to be closed before `TTF_Quit` shuts the library down.
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (fontsStarted) TTF_Quit();
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  TTF_Font* Font(bool bold, int size) {
    if (!fontsStarted) return nullptr;
    // One font is kept for each weight and size. A failed open leaves a null entry, so the next
    // call tries again.
    TTF_Font*& font = fonts[{bold, size}];
    if (font == nullptr) font = TTF_OpenFont(bold ? kFontBold : kFontRegular, std::max(size, 1));
    return font;
  }

  // Draws one line of text centred on (cx, cy); nothing when the font did not open.
  void Text(SDL_Renderer* renderer, const std::string& utf8, int size, bool bold, SDL_Color colour, int cx, int cy) {
    TTF_Font* font = Font(bold, size);
    if (font == nullptr) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), colour);
    if (surface == nullptr) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture != nullptr) {
      // The text's size is read from the surface, which is therefore freed last.
      const SDL_Rect to{cx - surface->w / 2, cy - surface->h / 2, surface->w, surface->h};
      SDL_RenderCopy(renderer, texture, nullptr, &to);
      SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
  }

  void Badge(SDL_Renderer* renderer, const std::string& label, int x, int y, int height) {
    // Width follows the number of characters, with room for two more: "Advert" at height 64 gives
    // 64 * 8 / 2 = 256.
    const int width = height * static_cast<int>(label.size() + 2) / 2;
    Fill(renderer, {x, y, width, height}, kBadge);
    Text(renderer, label, height * 6 / 10, true, kInk, x + width / 2, y + height / 2);
  }

  void DrawBanner(SDL_Renderer* renderer, const VisibleBanner& banner, int w, int h) {
    const SDL_Rect rect = BannerRect(banner, w, h, bannersBelow);
    Fill(renderer, rect, kBannerFace);
    // At least one pixel, as the division gives 0 for banners lower than 60.
    const int edge = std::max(1, rect.h / 60);
    // The line runs along the side that faces the game: the lower edge of a top banner, the upper
    // edge of a bottom one.
    const int edgeY = banner.position == BannerPosition::top ? rect.y + rect.h - edge : rect.y;
    Fill(renderer, {rect.x, edgeY, rect.w, edge}, kBannerEdge);
    const int badge = rect.h * 36 / 100;
    Badge(renderer, "Ad", rect.x + rect.h / 3, rect.y + (rect.h - badge) / 2, badge);
    Text(renderer, "Test banner advert", rect.h * 26 / 100, true, kInk, rect.x + rect.w / 2 + rect.h / 3,
         rect.y + rect.h / 2);
  }

  // Paints from back to front: the backdrop first, then the badge, the close button or countdown,
  // the card with its texts, and the progress bar.
  void DrawFullScreen(SDL_Renderer* renderer, const ShownAdvert& shown, int w, int h) {
    const FullScreenLayout layout(w, h);
    Fill(renderer, {0, 0, w, h}, kBackdrop);
    Badge(renderer, "Advert", layout.Px(56), layout.Px(72), layout.Px(64));

    // Held at zero once the countdown has passed. It is rounded up for display, so 1.8 seconds
    // left shows as 2 and 0 appears only when the time is over.
    const double left = std::max(0.0, shown.countdownSeconds - shown.secondsShown);
    if (shown.closable) {
      FillCircle(renderer, layout.closeX, layout.closeY, layout.radius, kCloseFace);
      Text(renderer, "\u2715", layout.radius, true, kInk, layout.closeX, layout.closeY);
    } else {
      FillCircle(renderer, layout.closeX, layout.closeY, layout.radius, kDim);
      Text(renderer, std::to_string(static_cast<int>(std::ceil(left))), layout.radius, true, kWhite, layout.closeX,
           layout.closeY);
    }

    const SDL_Rect& card = layout.card;
    Fill(renderer, card, kCard);
    const int cx = card.x + card.w / 2;
    const bool rewarded = shown.kind == AdvertKind::rewarded;
    Text(renderer, "Test advert", layout.Px(88), true, kWhite, cx, card.y + card.h * 30 / 100);
    Text(renderer, rewarded ? "Rewarded" : "Interstitial", layout.Px(48), false, kBadge, cx, card.y + card.h * 52 / 100);
    std::string line;
    if (rewarded) {
      line = shown.pays ? "Reward earned: close to go back" : "Watch to the end for your reward";
    } else {
      line = shown.closable ? "Close it to go back to the game"
                            : "The game goes on in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
    }
    Text(renderer, line, layout.Px(42), false, kSoft, cx, card.y + card.h * 74 / 100);

    const SDL_Rect& bar = layout.bar;
    Fill(renderer, bar, kDim);
    // With no countdown the bar is full, which also avoids dividing by zero. Otherwise 3 of 5
    // seconds fill 0.6 of it.
    const double done = shown.countdownSeconds > 0.0 ? std::min(1.0, shown.secondsShown / shown.countdownSeconds) : 1.0;
    Fill(renderer, {bar.x, bar.y, static_cast<int>(std::lround(bar.w * done)), bar.h}, kBadge);
    if (rewarded && !shown.pays) {
      Text(renderer, "Closing now gives no reward", layout.Px(38), false, kWarning, cx, bar.y + bar.h + layout.Px(64));
    }
  }

  // The pointer of a mouse event in game-area pixels, y down.
  std::pair<float, float> AreaPoint(int x, int y) const {
    const Vec2 screen = toScreen(Vec2{static_cast<float>(x), static_cast<float>(y)});
    // The converted point has y pointing up while the layout has it pointing down, so it is
    // flipped: 900 in an area 960 high becomes 60.
    return {screen.x, static_cast<float>(Screen::height()) - screen.y};
  }

  AdvertSdk& sdk;
  WindowToScreen toScreen;
  // Read by both drawing and hit testing, so the two agree on where bottom banners lie.
  bool bannersBelow = false;
  bool fontsStarted = false;
  std::map<std::pair<bool, int>, TTF_Font*> fonts;
};

SdlAdvertOverlay::SdlAdvertOverlay(SdlBackend& backend, AdvertSdk& sdk)
    : SdlAdvertOverlay(sdk, [&backend](Vec2 p) { return backend.WindowToScreen(p.x, p.y); }) {
  // The second callback describes what the first one draws, for the frame fingerprint. Both hold
  // `this`, as the event filter does, so the destructor must remove them.
  drawPass_ = SdlBackend::AddDrawPass([this](SDL_Renderer* renderer, const SDL_Rect& area) { Draw(renderer, area); },
                                      [this](const SDL_Rect&, FramePicture& picture) { AddPicture(picture); });
  filter_ = SdlBackend::AddEventFilter([this](const SDL_Event& event) { return HandleEvent(event); });
  impl_->bannersBelow = true;
  backend_ = &backend;
  // Asks the window for a strip under the game area, sized by its width, where bottom banners then
  // go.
  backend.ReserveStripBelow(AdaptiveBannerHeightPerWidth());
}

// Registers no draw pass or filter, so its caller passes on drawing and events itself.
SdlAdvertOverlay::SdlAdvertOverlay(AdvertSdk& sdk, WindowToScreen windowToScreen)
    : impl_(std::make_unique<Impl>(sdk, std::move(windowToScreen))) {
  sdk.SetWatched(true);
}

SdlAdvertOverlay::~SdlAdvertOverlay() {
  // Undoes only what was set up: negative ids and a null backend are skipped.
  if (drawPass_ >= 0) SdlBackend::RemoveDrawPass(drawPass_);
  if (filter_ >= 0) SdlBackend::RemoveEventFilter(filter_);
  if (backend_ != nullptr) backend_->ReserveStripBelow(0.0f);
  impl_->sdk.SetWatched(false);
}

void SdlAdvertOverlay::Draw(SDL_Renderer* renderer, const SDL_Rect& gameArea) {
  Impl& d = *impl_;
  const int w = gameArea.w;
  const int h = gameArea.h;
  // The strip below lies outside the game area, which is the viewport.
  SDL_Rect withStrip = gameArea;
  for (const VisibleBanner& banner : d.sdk.visibleBanners()) {
    // The viewport clips, so it is extended to the lowest banner: a 60 pixel banner under an area
    // 960 high needs 1020.
    if (d.bannersBelow && banner.position == BannerPosition::bottom) withStrip.h = std::max(withStrip.h, h + banner.height);
  }
  if (withStrip.h != gameArea.h) SDL_RenderSetViewport(renderer, &withStrip);
  for (const VisibleBanner& banner : d.sdk.visibleBanners()) d.DrawBanner(renderer, banner, w, h);
  // Put back before the advert is drawn, so that it and whatever follows are clipped to the game
  // area again.
  if (withStrip.h != gameArea.h) SDL_RenderSetViewport(renderer, &gameArea);
  if (const std::optional<ShownAdvert> shown = d.sdk.shownAdvert()) d.DrawFullScreen(renderer, *shown, w, h);
}

// Must cover every value that `Draw` takes from the SDK. A value drawn but not added here could
// change while the window goes on showing the old picture.
void SdlAdvertOverlay::AddPicture(FramePicture& picture) const {
  const Impl& d = *impl_;
  for (const VisibleBanner& banner : d.sdk.visibleBanners()) {
    picture.Add(banner.id);
    picture.Add(banner.position);
    picture.Add(banner.width);
    picture.Add(banner.height);
  }
  const std::optional<ShownAdvert> shown = d.sdk.shownAdvert();
  picture.Add(shown.has_value());
  if (!shown) return;
  picture.Add(shown->kind);
  // Changes as the advert runs, which gives each step of the countdown and bar a new fingerprint.
  picture.Add(shown->secondsShown);
  picture.Add(shown->countdownSeconds);
  picture.Add(shown->closable);
  picture.Add(shown->pays);
}

// Returns true for events the overlay claims. A full-screen advert is handled first and hides the
// banners from clicks.
bool SdlAdvertOverlay::HandleEvent(const SDL_Event& event) {
  Impl& d = *impl_;
  const int w = Screen::width();
  const int h = Screen::height();
  const bool press = event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT;
  if (const std::optional<ShownAdvert> shown = d.sdk.shownAdvert()) {
    // Not claimed, so a key or button held down when the advert appeared can still be seen going
    // up.
    if (IsRelease(event.type)) return false;
    if (press) {
      const auto [x, y] = d.AreaPoint(event.button.x, event.button.y);
      if (FullScreenLayout(w, h).OnClose(x, y)) d.sdk.CloseShownAdvert();
    } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
               (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
      d.sdk.CloseShownAdvert();
    }
    // Claims presses, moves and typing whether or not they closed the advert, so none are meant
    // for the game underneath. Other events, such as window changes, are not claimed.
    return IsInput(event.type);
  }
  if (!press) return false;
  const auto [x, y] = d.AreaPoint(event.button.x, event.button.y);
  for (const VisibleBanner& banner : d.sdk.visibleBanners()) {
    const SDL_Rect rect = BannerRect(banner, w, h, d.bannersBelow);
    const SDL_Point point{static_cast<int>(x), static_cast<int>(y)};
    // The first banner in the SDK's order that contains the point takes the click.
    if (SDL_PointInRect(&point, &rect)) {
      d.sdk.ClickBanner(banner.id);
      return true;
    }
  }
  return false;
}

}  // namespace platform
