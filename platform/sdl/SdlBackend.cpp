#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/clipboard/Clipboard.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/StopSignals.h"
#include "platform/sdl/FramePicture.h"
#include "platform/sdl/GpuDevices.h"
#include "platform/sdl/SdlCameraTargets.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlFullScreen.h"
#include "platform/sdl/SdlShownCopy.h"
#include "platform/sdl/SdlSpriteDrawing.h"
#include "platform/sdl/SdlX11Errors.h"

namespace platform {
namespace {

template <typename F>
struct Registered {
  int id;
  F run;
};

struct RegisteredPass {
  int id;
  SdlBackend::DrawPass run;
  SdlBackend::PictureKey key;
};

std::vector<Registered<SdlBackend::EventHandler>>& EventHandlers() {
  static std::vector<Registered<SdlBackend::EventHandler>> handlers;
  return handlers;
}

std::vector<Registered<SdlBackend::EventFilter>>& EventFilters() {
  static std::vector<Registered<SdlBackend::EventFilter>> filters;
  return filters;
}

std::vector<RegisteredPass>& BackdropPasses() {
  static std::vector<RegisteredPass> passes;
  return passes;
}

std::vector<RegisteredPass>& DrawPasses() {
  static std::vector<RegisteredPass> passes;
  return passes;
}

void AddPicture(const std::vector<RegisteredPass>& passes, const SDL_Rect& area, FramePicture& picture) {
  for (const auto& pass : passes) {
    if (pass.key) {
      pass.key(area, picture);
    } else {
      picture.AddUnknown();
    }
  }
}

int NextId() {
  static int next = 0;
  return ++next;
}

// True when the current GL context is drawn by a software rasteriser.
bool DrawsWithSoftwareGl() {
  if (SDL_GL_GetCurrentContext() == nullptr) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  const std::string renderer(reinterpret_cast<const char*>(name));
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (renderer.find(software) != std::string::npos) return true;
  }
  return false;
}

std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

struct SdlBackend::State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Rect gameArea{0, 0, Screen::kReferenceWidth, Screen::kReferenceHeight};
  float stripBelowPerWidth = 0.0f;
  bool videoStarted = false;
  bool focused = true;
  // The window lost its pixels (uncovered, resized, full screen) since the last frame was drawn.
  bool redraw = false;
  // The picture the window shows (see FramePicture), and the frames drawn.
  std::uint64_t shownPicture = 0;
  std::int64_t presented = 0;
  int appliedVSync = -1;
  bool appliedFullScreen = false;
  // Full screen made by the backend itself, and the window's place to go back to.
  bool coveringDisplay = false;
  SDL_Rect windowed{};
  std::unique_ptr<SdlSpriteDrawing> sprites;
  std::unique_ptr<SdlX11Errors> xErrors;
  int stoppedBy = 0;
  std::shared_ptr<SdlClipboard> clipboard;
  // From the opening of the window on, so a stop signal during start-up ends the first frame in order.
  std::optional<StopSignals> stopSignals;
};

SdlBackend::SdlBackend(Engine& engine) : engine_(engine), state_(std::make_unique<State>()) {
  current_ = this;
}

SdlBackend::~SdlBackend() {
  engine_.SetRenderHook(nullptr);
  engine_.SetTargetRenderer(nullptr);
  if (state_->clipboard != nullptr && &Clipboard::Current() == state_->clipboard.get()) Clipboard::Use(nullptr);
  state_->sprites.reset();
  if (state_->renderer != nullptr) SDL_DestroyRenderer(state_->renderer);
  if (state_->window != nullptr) SDL_DestroyWindow(state_->window);
  if (state_->xErrors) state_->xErrors->Drain();
  state_->xErrors.reset();
  if (state_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (current_ == this) current_ = nullptr;
}

void SdlBackend::PrepareProcess() { setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0); }

bool SdlBackend::Open(const std::string& title, std::string& error) {
  // SDL's own SIGINT and SIGTERM handlers would turn a stop signal into a plain quit event, ending the
  // run with status 0.
  if (!state_->stopSignals) state_->stopSignals.emplace();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  state_->videoStarted = true;

  // The largest portrait window of the reference aspect that fits the desktop, at most the reference size.
  int height = Screen::kReferenceHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    height = std::min(height, static_cast<int>(static_cast<float>(usable.h) * 0.9f));
    height = std::min(height, usable.w * Screen::kReferenceHeight / Screen::kReferenceWidth);
  }
  height = std::max(height, 320);
  const int width = height * Screen::kReferenceWidth / Screen::kReferenceHeight;
  // A quarter of the reference keeps the board and the menus usable; never more than the first size.
  const int minimumHeight = std::min(height, Screen::kReferenceHeight / 4);

  state_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (state_->window == nullptr) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  state_->xErrors = std::make_unique<SdlX11Errors>(state_->window, [this] { engine_.Shutdown(); });
  SDL_SetWindowMinimumSize(state_->window, minimumHeight * Screen::kReferenceWidth / Screen::kReferenceHeight,
                           minimumHeight);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // With no display behind the window (CI, captures) acceleration would only load a software GL stack;
  // the software renderer draws the same pixels as the pixel tests and loads nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool noDisplay = driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  // With no graphics device GL could only be drawn by the processor, which the check below would learn
  // only after loading that whole GL stack into the process for good.
  if (!noDisplay && HasGpuDevice()) {
    state_->renderer = SDL_CreateRenderer(state_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  }
  // GL drawn by the processor (a virtual display, a machine without a GPU driver) spends several times
  // the software renderer's work on every frame, across all cores.
  if (state_->renderer != nullptr && DrawsWithSoftwareGl()) {
    SDL_DestroyRenderer(state_->renderer);
    state_->renderer = nullptr;
  }
  if (state_->renderer == nullptr) {
    // The window's own pixels, not a GL texture in between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    state_->renderer = SDL_CreateRenderer(state_->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (state_->renderer == nullptr) {
    error = std::string("cannot make a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(state_->renderer, SDL_BLENDMODE_BLEND);
  state_->sprites = std::make_unique<SdlSpriteDrawing>(state_->renderer);
  UpdateGameArea();
  engine_.SetRenderHook([this] { DrawIfChanged(); });
  SdlCameraTargets::Install(engine_);
  state_->clipboard = std::make_shared<SdlClipboard>();
  Clipboard::Use(state_->clipboard);
  return true;
}

SDL_Window* SdlBackend::window() const { return state_->window; }
SDL_Renderer* SdlBackend::renderer() const { return state_->renderer; }
const SDL_Rect& SdlBackend::gameArea() const { return state_->gameArea; }

void SdlBackend::ReserveStripBelow(float heightPerWidth) {
  state_->stripBelowPerWidth = std::max(heightPerWidth, 0.0f);
  if (state_->renderer != nullptr) UpdateGameArea();
}

void SdlBackend::UpdateGameArea() {
  int outputW = 0;
  int outputH = 0;
  if (SDL_GetRendererOutputSize(state_->renderer, &outputW, &outputH) != 0 || outputW <= 0 || outputH <= 0) return;
  const float referenceStrip = state_->stripBelowPerWidth * static_cast<float>(Screen::kReferenceWidth);
  const float scale =
      std::min(static_cast<float>(outputW) / static_cast<float>(Screen::kReferenceWidth),
               static_cast<float>(outputH) / (static_cast<float>(Screen::kReferenceHeight) + referenceStrip));
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(Screen::kReferenceWidth) * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(Screen::kReferenceHeight) * scale)));
  const int strip = static_cast<int>(std::lround(static_cast<float>(w) * state_->stripBelowPerWidth));
  state_->gameArea = {(outputW - w) / 2, std::max(0, (outputH - h - strip) / 2), w, h};
  Screen::SetSize(w, h);
}

Vec2 SdlBackend::WindowToScreen(float windowX, float windowY) const {
  int windowW = 1;
  int windowH = 1;
  int outputW = 1;
  int outputH = 1;
  if (state_->window != nullptr) SDL_GetWindowSize(state_->window, &windowW, &windowH);
  if (state_->renderer != nullptr) SDL_GetRendererOutputSize(state_->renderer, &outputW, &outputH);
  // High-density displays have more renderer pixels than window points.
  const float px = windowX * static_cast<float>(outputW) / static_cast<float>(std::max(windowW, 1));
  const float py = windowY * static_cast<float>(outputH) / static_cast<float>(std::max(windowH, 1));
  const SDL_Rect& area = state_->gameArea;
  return {px - static_cast<float>(area.x), static_cast<float>(area.y + area.h) - py};
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    Application::Quit();
  } else if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        KeepMinimumSize();
        UpdateGameArea();
        state_->redraw = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        state_->redraw = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        state_->focused = true;
        engine_.NotifyFocus(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        state_->focused = false;
        engine_.NotifyFocus(false);
        break;
      default:
        break;
    }
  }
  const auto filters = EventFilters();
  for (const auto& f : filters) {
    if (f.run(event)) return;
  }
  const auto handlers = EventHandlers();
  for (const auto& h : handlers) h.run(event);
}

void SdlBackend::KeepMinimumSize() {
  // The window manager enforces the minimum; with none (or one that ignores it) the window asks once per
  // size change. A refusal brings no new size, so this cannot bounce.
  if ((SDL_GetWindowFlags(state_->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0) return;
  int minW = 0;
  int minH = 0;
  int w = 0;
  int h = 0;
  SDL_GetWindowMinimumSize(state_->window, &minW, &minH);
  SDL_GetWindowSize(state_->window, &w, &h);
  if (w < minW || h < minH) SDL_SetWindowSize(state_->window, std::max(w, minW), std::max(h, minH));
}

void SdlBackend::SetFullScreen(bool on) {
  SDL_Window* window = state_->window;
  if (!state_->coveringDisplay && (!on || WindowSystemOffersFullScreen(window))) {
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return;
  }
  // No one to make the window full screen: it covers its display itself, and comes back as it was.
  if (on) {
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0) return;
    SDL_GetWindowPosition(window, &state_->windowed.x, &state_->windowed.y);
    SDL_GetWindowSize(window, &state_->windowed.w, &state_->windowed.h);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_RaiseWindow(window);
  } else {
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, state_->windowed.w, state_->windowed.h);
    SDL_SetWindowPosition(window, state_->windowed.x, state_->windowed.y);
  }
  state_->coveringDisplay = on;
}

int SdlBackend::DisplayRefreshRate() const {
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(state_->window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

void SdlBackend::ApplySettings() {
  const int vsync = Application::vSyncCount > 0 ? 1 : 0;
  if (vsync != state_->appliedVSync) {
    SDL_RenderSetVSync(state_->renderer, vsync);
    state_->appliedVSync = vsync;
  }
  if (Application::fullScreen != state_->appliedFullScreen) {
    SetFullScreen(Application::fullScreen);
    state_->appliedFullScreen = Application::fullScreen;
    UpdateGameArea();
  }
}

void SdlBackend::Draw() {
  state_->redraw = true;
  DrawIfChanged();
}

bool SdlBackend::DrawIfChanged() {
  SDL_Renderer* renderer = state_->renderer;
  const SDL_Rect& gameArea = state_->gameArea;
  const Camera* camera = Camera::main();
  const Color background = camera != nullptr ? camera->backgroundColor : Color::black();
  // The passes and the sprites work out what they draw before anything is drawn; copied, as a pass may
  // add or remove passes.
  const auto backdrops = BackdropPasses();
  const auto passes = DrawPasses();
  // Everything is planned before anything is drawn, so a copy can leave out what later ones cover.
  BeginCovers(renderer);
  FramePicture picture;
  for (const int v : {gameArea.x, gameArea.y, gameArea.w, gameArea.h}) picture.Add(v);
  for (const float v : {background.r, background.g, background.b}) picture.Add(v);
  AddPicture(backdrops, gameArea, picture);
  picture.Add(camera != nullptr);
  if (camera != nullptr) state_->sprites->Plan(*camera, gameArea.w, gameArea.h, picture);
  AddPicture(passes, gameArea, picture);
  if (state_->presented > 0 && !state_->redraw && picture.known() && picture.value() == state_->shownPicture) {
    EndCovers(renderer);
    return false;
  }
  state_->redraw = false;
  state_->shownPicture = picture.value();
  ++state_->presented;

  SDL_RenderSetViewport(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderSetViewport(renderer, &gameArea);
  SDL_SetRenderDrawColor(renderer, Channel(background.r), Channel(background.g), Channel(background.b), 255);
  const SDL_Rect area{0, 0, gameArea.w, gameArea.h};
  SDL_RenderFillRect(renderer, &area);
  for (const auto& pass : backdrops) {
    SDL_RenderSetViewport(renderer, &gameArea);
    pass.run(renderer, gameArea);
  }
  SDL_RenderSetViewport(renderer, &gameArea);
  if (camera != nullptr) state_->sprites->DrawPlanned();
  for (const auto& pass : passes) {
    SDL_RenderSetViewport(renderer, &gameArea);
    pass.run(renderer, gameArea);
  }
  EndCovers(renderer);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderPresent(renderer);
  return true;
}

std::int64_t SdlBackend::Run(std::optional<std::int64_t> frames) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto now = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
  double last = now();
  double nextFrame = last;
  std::int64_t ran = 0;
  if (!state_->stopSignals) state_->stopSignals.emplace();
  while (!frames || ran < *frames) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    if (StopSignals::caught() != 0) Application::Quit();
    if (Application::quitRequested()) break;
    if (!state_->focused && !Application::runInBackground) {
      // Paused while in the background: wait for events and let no time pass for the game. The window
      // still shows the last frame: what it lost is drawn again from the unchanged scene.
      if (state_->redraw) Draw();
      if (SDL_WaitEventTimeout(&event, 100) != 0) HandleEvent(event);
      last = now();
      nextFrame = last;
      continue;
    }
    ApplySettings();
    const double start = now();
    const std::int64_t presentedBefore = state_->presented;
    engine_.Step(static_cast<float>(start - last));
    last = start;
    ++ran;
    const int rate = Application::targetFrameRate;
    // A synchronised present waits for the display; a frame not drawn waits as long itself.
    const bool waitsForDisplay = state_->appliedVSync != 0 && state_->presented != presentedBefore;
    const int pace = state_->appliedVSync == 0 ? rate : DisplayRefreshRate();
    if (waitsForDisplay) {
      nextFrame = now();
    } else if (pace > 0) {
      nextFrame = std::max(nextFrame + 1.0 / pace, now() - 1.0 / pace);
      const double wait = nextFrame - now();
      if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
  }
  state_->stoppedBy = StopSignals::caught();
  engine_.Shutdown();
  return ran;
}

int SdlBackend::stoppedBy() const { return state_->stoppedBy; }
std::int64_t SdlBackend::framesPresented() const { return state_->presented; }

int SdlBackend::AddEventHandler(EventHandler handler) {
  const int id = NextId();
  EventHandlers().push_back({id, std::move(handler)});
  return id;
}

void SdlBackend::RemoveEventHandler(int id) {
  std::erase_if(EventHandlers(), [id](const auto& h) { return h.id == id; });
}

int SdlBackend::AddEventFilter(EventFilter filter) {
  const int id = NextId();
  EventFilters().push_back({id, std::move(filter)});
  return id;
}

void SdlBackend::RemoveEventFilter(int id) {
  std::erase_if(EventFilters(), [id](const auto& f) { return f.id == id; });
}

int SdlBackend::AddDrawPass(DrawPass pass, PictureKey key) {
  const int id = NextId();
  DrawPasses().push_back({id, std::move(pass), std::move(key)});
  return id;
}

int SdlBackend::AddBackdropPass(DrawPass pass, PictureKey key) {
  const int id = NextId();
  BackdropPasses().push_back({id, std::move(pass), std::move(key)});
  return id;
}

void SdlBackend::RemoveDrawPass(int id) {
  std::erase_if(DrawPasses(), [id](const auto& p) { return p.id == id; });
  std::erase_if(BackdropPasses(), [id](const auto& p) { return p.id == id; });
}

}  // namespace platform
