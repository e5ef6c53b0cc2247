// GUI hub: the autoplay that photographs every level of a pack, and the single snapshot.
#include "core/GameData.h"
#include "core/YieldCache.h"
#include "input/InputsManager.h"
#include "menus/GUIManager.h"
#include "services/ScreenshotHandler.h"

namespace tonepath {

namespace {

constexpr int kSnapshotWidth = 1080;
constexpr int kSnapshotHeight = 1920;

// Every transition switches the input maps off when it starts and the new panel's maps on when its
// slide-in ends, so a map that is on means no transition is under way. A hub without its input
// controller (a bare test hub) cannot tell and counts as settled.
bool PanelInPlace(GUIManager& hub) {
  InputsManager* inputs = hub.inputsManager;
  if (inputs == nullptr || inputs->controls == nullptr) return true;
  return inputs->controls->UI().IsEnabled() || inputs->controls->UIInGame().IsEnabled();
}

// The fixed waits are the shortest the routine waits; a transition still running when one ends is let
// finish first, so a level is never started from a panel half slid in and the hints land on the level
// just started rather than on the board still showing before it.
platform::Routine WaitThenSettle(GUIManager& hub, float seconds) {
  co_await YieldCache::GetTimedWait(seconds);
  if (!PanelInPlace(hub)) co_await platform::WaitUntil{[&hub] { return PanelInPlace(hub); }};
}

}  // namespace

void GUIManager::StartAutoplayAndTakeSnapshots() {
  StartRoutine(AutoplaySnapshotsRoutine::Run(AutoplaySnapshotsRoutine{0, 0, this}));
}

void GUIManager::TakeSnapshotNow() { ScreenshotHandler::TakeScreenshot_Static(kSnapshotWidth, kSnapshotHeight); }

platform::Routine GUIManager::AutoplaySnapshotsRoutine::Run(AutoplaySnapshotsRoutine routine) {
  GUIManager& hub = *routine.hub;
  routine.levelsPack = 3;
  co_await WaitThenSettle(hub, 1.0f);
  hub.ShowDifficultyMenu(true);
  co_await WaitThenSettle(hub, 1.0f);
  hub.ShowLevelsMenu(routine.levelsPack);
  co_await WaitThenSettle(hub, 1.0f);
  for (routine.i = 0; routine.i < GameData::Instance().totalLevel[static_cast<std::size_t>(routine.levelsPack)];
       ++routine.i) {
    GameData::Instance().cLevel = routine.i;
    hub.StartGameButton(true);
    co_await WaitThenSettle(hub, 0.2f);
    const std::int32_t hints = GameData::Instance().winLinkCount;
    for (std::int32_t k = 0; k < hints; ++k) hub.UseHintOrShowAd(true);
    ScreenshotHandler::TakeScreenshot_Static(kSnapshotWidth, kSnapshotHeight);
    co_await WaitThenSettle(hub, 0.5f);
  }
}

}  // namespace tonepath
