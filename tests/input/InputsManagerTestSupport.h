/*
 * Turns what the manager asks of its two partners into lists of strings, so that a test can
 * compare calls, arguments and order in one expectation. Input goes the other way: a value is
 * queued on a device and the input system is updated at once, so the manager has reacted by the
 * time the helper returns. The recorders change no game state, so a test that needs a new menu
 * state sets it in GlobalState itself.
 */
#pragma once
// Fixture of the InputsManager tests: a fresh input system, a manager made as the scene makes it, and
// recorders in place of the GUI hub and the board.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "input/InputsManager.h"
#include "platform/input/InputSystem.h"

namespace tonepath::testing {

class RecordingGuiHub : public InputGuiHub {
 public:
  std::vector<std::string> calls;

  void QuitToLevelsMenu(bool s) override { Add("QuitToLevelsMenu", s); }
  void QuitToLevelsMenuCanceled(bool s) override { Add("QuitToLevelsMenuCanceled", s); }
  void RestartGameCanceled(bool s) override { Add("RestartGameCanceled", s); }
  void WatchAdButtonCanceled(bool s) override { Add("WatchAdButtonCanceled", s); }
  void ShowExitAppMenuButton() override { calls.emplace_back("ShowExitAppMenuButton"); }
  void ScreenFaderShowMainMenu() override { calls.emplace_back("screenFader.ShowMainMenu"); }
  void BackToDifficultyMenu() override { calls.emplace_back("BackToDifficultyMenu"); }
  void BackFromSettingsMenu(bool s) override { Add("BackFromSettingsMenu", s); }
  void QuitToLevelsMenuConfirmed(bool s) override { Add("QuitToLevelsMenuConfirmed", s); }
  void BackToSettingsMenu(bool s) override { Add("BackToSettingsMenu", s); }
  void BackToMainMenu() override { calls.emplace_back("BackToMainMenu"); }
  void NextSoundVolumeLevel() override { calls.emplace_back("Next"); }
  void PrevSoundVolumeLevel() override { calls.emplace_back("Prev"); }

 private:
  // The flag becomes part of the text: QuitToLevelsMenu with true is stored as
  // "QuitToLevelsMenu(true)", so a wrong flag fails the comparison too.
  void Add(const char* name, bool playSound) { calls.push_back(std::string(name) + (playSound ? "(true)" : "(false)")); }
};

class RecordingBoard : public BoardPointerInput {
 public:
  std::vector<std::string> calls;
  // Stays empty until a test fills it, and PointerGrid then answers that there is no grid.
  std::optional<BoardPointerGrid> grid;

  void OnMouseDownNew(platform::Vec2 p) override { calls.push_back("Down " + Point(p)); }
  void OnMouseOverNew(platform::Vec2 p) override { calls.push_back("Over " + Point(p)); }
  void OnMouseUpNew() override { calls.emplace_back("Up"); }
  void ResetData() override { calls.emplace_back("Reset"); }
  std::optional<BoardPointerGrid> PointerGrid() const override { return grid; }

 private:
  // The %g format drops trailing zeros and keeps six significant digits: (1.5, -2) becomes
  // "1.5,-2".
  static std::string Point(platform::Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
  }
};

struct FreshInputSystem : ::testing::Test {
  FreshInputSystem() {
    platform::InputSystem::Reset();
    GlobalState::menuState = MenuState::loading;
    GlobalState::bottomMenuMode = BottomMenuMode::InGame;
  }
  // Runs after the members of a derived fixture are gone, so the manager is destroyed before the
  // input system is reset.
  ~FreshInputSystem() override { platform::InputSystem::Reset(); }
};

class InputsManagerTest : public FreshInputSystem {
 protected:
  // With this conversion the screen point (640, 960) is the world point (1, 0), and (540, 960) is
  // the origin.
  InputsManagerTest() {
    manager.guiManager = &gui;
    manager.touchDotsCenter = &board;
    // A camera looking at a board centred on the screen, 100 pixels to a world unit.
    manager.screenToWorld = [](platform::Vec2 s) { return platform::Vec2{(s.x - 540.0f) / 100.0f, (s.y - 960.0f) / 100.0f}; };
    manager.Awake();
  }

  static void Key(const platform::InputDevice& device, const char* control, float value) {
    platform::InputSystem::QueueValue(device, control, value);
    platform::InputSystem::Update();
  }
  // Two separate updates, so the press and the release are both seen as changes.
  static void Tap(const platform::InputDevice& device, const char* control) {
    Key(device, control, 1.0f);
    Key(device, control, 0.0f);
  }

  // Declared before the manager and so destroyed after it: the pointers it holds to both recorders
  // stay valid for its whole life.
  RecordingGuiHub gui;
  RecordingBoard board;
  InputsManager manager;
};

}  // namespace tonepath::testing
