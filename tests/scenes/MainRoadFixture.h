#pragma once
// The whole game in a test: the main scene as the app loads it, the shipped data (levels and texts), a
// save folder of its own, and the mouse of the desktop backend (SDL events through the desktop devices and
// the input frame service), so buttons and the board are pressed exactly as a player presses them. The
// game area is the reference size, with no letterbox. The engine is stepped frame by frame at 30 frames a
// second.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/TouchDots.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "input/InputsManager.h"
#include "menus/GUIManager.h"
#include "menus/ScreenFader.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDrawList.h"
#include "platform/input/InputFrameService.h"
#include "platform/input/InputSystem.h"
#include "platform/sdl/SdlInputDevices.h"
#include "platform/sdl/SdlOffscreenFrame.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "tests/support/GameFolders.h"

namespace tonepath::test {

class MainRoadFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folders_.emplace("road");
    platform::InputSystem::Reset();
    platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
    GameData::Instance() = GameData();
    BeforeLoad();
    platform::InputFrameService::Attach(engine);
    devices = std::make_unique<platform::SdlInputDevices>(
        [](platform::Vec2 w) { return platform::Vec2{w.x, static_cast<float>(platform::Screen::kReferenceHeight) - w.y}; });
    RegisterScenes();
    LoadMainScene();
  }
  void TearDown() override {
    devices.reset();
    platform::InputSystem::Reset();
    folders_.reset();
  }
  // Runs before the scene is first loaded (screenshots install the glyph renderer there).
  virtual void BeforeLoad() {}
  // The scenes the engine knows: the game's own unless a test chooses (a stand-in editor, or none).
  virtual void RegisterScenes() { RegisterGameScenes(); }

  void LoadMainScene() {
    platform::SceneManager::LoadScene(kMainSceneName);
    Step();  // the load takes place at the start of the frame
    gui = platform::FindObjectByName("GUIManager")->GetComponent<GUIManager>();
    fader = platform::FindObjectByName("ScreenFader")->GetComponent<ScreenFader>();
    inputs = platform::FindObjectByName("InputsManager")->GetComponent<InputsManager>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 30.0f);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 30.0f + 0.999f)); }
  // Long enough for any slide-out, the panel swap and the slide-in that follows it.
  void Settle() { StepSeconds(1.5f); }

  // ---- The mouse ----
  void Mouse(bool down, platform::Vec2 canvas) {
    MoveMouse(canvas);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(canvas.x);
    e.button.y = static_cast<int>(static_cast<float>(platform::Screen::kReferenceHeight) - canvas.y);
    devices->HandleEvent(e);
    Step();
  }
  void MoveMouse(platform::Vec2 canvas) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(canvas.x);
    e.motion.y = static_cast<int>(static_cast<float>(platform::Screen::kReferenceHeight) - canvas.y);
    e.motion.xrel = e.motion.x - lastMouse_.first;
    e.motion.yrel = e.motion.y - lastMouse_.second;
    lastMouse_ = {e.motion.x, e.motion.y};
    if (down_) e.motion.state = SDL_BUTTON_LMASK;
    devices->HandleEvent(e);
  }
  void ClickAt(platform::Vec2 canvas) {
    Mouse(true, canvas);
    Mouse(false, canvas);
  }

  // The centre, in canvas points, of the drawn rectangle of a named widget's graphic; fails the test
  // when the widget is not drawn.
  static platform::Vec2 CentreOf(const std::string& name) {
    const platform::GameObject* object = platform::FindObjectByName(name);
    if (object == nullptr) {
      ADD_FAILURE() << "no object " << name;
      return {};
    }
    for (const platform::UiDrawItem& item : platform::CollectUiDrawItems()) {
      if (&item.graphic->gameObject() == object) {
        return {item.rect.x + item.rect.width * 0.5f, item.rect.y + item.rect.height * 0.5f};
      }
    }
    ADD_FAILURE() << name << " is not drawn";
    return {};
  }
  // Clicks the widget and lets the transition it starts run to its end.
  void Click(const std::string& name) {
    ClickAt(CentreOf(name));
    Settle();
  }

  // ---- The board ----
  // The canvas point over the centre of board cell (x, y).
  static platform::Vec2 CellPoint(int x, int y) {
    for (TouchDots* dots : platform::FindObjectsOfType<TouchDots>()) {
      if (dots->tx != x || dots->ty != y) continue;
      const platform::Vec3 screen = platform::Camera::main()->WorldToScreenPoint(dots->transform().position());
      return {screen.x * static_cast<float>(platform::Screen::kReferenceWidth) / static_cast<float>(platform::Screen::width()),
              screen.y * static_cast<float>(platform::Screen::kReferenceHeight) / static_cast<float>(platform::Screen::height())};
    }
    ADD_FAILURE() << "no board cell " << x << "," << y;
    return {};
  }
  // One stroke through the cells, pressed at the first and released at the last.
  void Stroke(const std::vector<std::pair<int, int>>& cells) {
    down_ = true;
    Mouse(true, CellPoint(cells.front().first, cells.front().second));
    for (std::size_t i = 1; i < cells.size(); ++i) {
      MoveMouse(CellPoint(cells[i].first, cells[i].second));
      Step();
    }
    down_ = false;
    Mouse(false, CellPoint(cells.back().first, cells.back().second));
  }
  // The solution paths of the level on the board, from its level text.
  static std::vector<std::vector<std::pair<int, int>>> Solution() {
    std::vector<std::vector<std::pair<int, int>>> paths;
    const platform::JsonNode& lines = GameData::Instance().levelData["l"];
    for (int k = 0; k < lines.Count(); ++k) {
      std::vector<std::pair<int, int>> path;
      const platform::JsonNode& points = lines[k]["v"];
      for (int i = 0; i < points.Count(); ++i) path.emplace_back(points[i]["x"].AsInt(), points[i]["y"].AsInt());
      paths.push_back(std::move(path));
    }
    return paths;
  }
  void SolveLevel() {
    for (const auto& path : Solution()) Stroke(path);
  }

  // The beginner pack's first level, reached through the difficulty and levels menus.
  void StartFirstBeginnerLevel() {
    gui->ShowDifficultyMenu(true);
    Settle();
    gui->ShowLevelsMenu(0);
    Settle();
    GameData::Instance().cLevel = 0;
    gui->StartGameButton(true);
    Settle();
    ASSERT_EQ(GlobalState::menuState, MenuState::inGameMenu);
  }

  // An object by name, or "name/child/..." below the first object of that name.
  static platform::GameObject* Find(const std::string& name) {
    const std::size_t slash = name.find('/');
    platform::GameObject* object = platform::FindObjectByName(name.substr(0, slash));
    if (object == nullptr || slash == std::string::npos) return object;
    return object->FindChild(name.substr(slash + 1));
  }
  static std::string TextOf(const std::string& name) {
    const platform::GameObject* object = Find(name);
    const platform::Text* text = object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
    return text != nullptr ? text->text : "<no text " + name + ">";
  }
  static bool Shown(const std::string& name) {
    const platform::GameObject* object = Find(name);
    return object != nullptr && object->activeInHierarchy();
  }

  platform::Engine engine;
  std::unique_ptr<platform::SdlInputDevices> devices;
  GUIManager* gui = nullptr;
  ScreenFader* fader = nullptr;
  InputsManager* inputs = nullptr;
  std::optional<GameFolders> folders_;

 private:
  std::pair<int, int> lastMouse_{0, 0};
  bool down_ = false;
};

// The same game drawn as the desktop backend draws it, into an offscreen frame of the reference size.
class DrawnRoadFixture : public MainRoadFixture {
 protected:
  void BeforeLoad() override {
    frame = std::make_unique<platform::SdlOffscreenFrame>(platform::Screen::kReferenceWidth,
                                                          platform::Screen::kReferenceHeight);
  }
  void TearDown() override {
    MainRoadFixture::TearDown();
    frame.reset();
  }
  // The drawn rectangle of a named widget's graphic in canvas points (y upward); empty when not drawn.
  static platform::Rect DrawnRect(const std::string& name) {
    const platform::GameObject* object = platform::FindObjectByName(name);
    for (const platform::UiDrawItem& item : platform::CollectUiDrawItems()) {
      if (object != nullptr && &item.graphic->gameObject() == object) return item.rect;
    }
    return {};
  }

  std::unique_ptr<platform::SdlOffscreenFrame> frame;
};

}  // namespace tonepath::test
