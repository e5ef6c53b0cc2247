#pragma once
// A development option, `--dev-session DIR`: a scripted player for the crash harness (tools/killrun).
// From the first frame after the game has loaded its records, every frame does what a player does between
// two saves and then saves as the game saves at that point: wins a level (its solution drawn on the board
// model through the stroke rules, after a few wasted moves) and stores the result as the win check and the
// finish screen do; changes a setting and saves as leaving the settings menu does; stores a level text in
// a custom slot, or frees one, as the editor's save does.
//
// Around every save it notes in DIR what the store holds, as an object of the same keys and values as the
// store file: "pending.json" is written before the save, renamed to "saved.json" once the save returned
// success and removed when it failed. "start.json" is what the run found when the session began. Every
// note is written whole under a temporary name and renamed into place, so a kill at any moment leaves
// whole notes, and the store on disk always equals "saved.json" or, during a save, "pending.json". The
// orderly quit's own save is noted the same way.

#include <cstdint>
#include <filesystem>
#include <random>

namespace platform {
class Engine;
}

namespace tonepath {

class DevSession {
 public:
  DevSession(std::filesystem::path notes, std::uint32_t seed);
  ~DevSession();
  DevSession(const DevSession&) = delete;
  DevSession& operator=(const DevSession&) = delete;

  // Plays one step a frame on the engine and notes the quit's save; call after the store is open, so the
  // quit's note follows the store's own quit-time save.
  void Install(platform::Engine& engine);
  // One step: the first after the records are loaded notes "start.json", every later one a player's
  // action and its save. Public for tests.
  void Step();

  int saves() const { return saves_; }
  int failedSaves() const { return failedSaves_; }

 private:
  int Pick(int low, int high);
  void WinALevel();
  void ChangeASetting();
  void FillOrFreeACustomSlot();
  // Saves the store with its notes around it.
  void Flush();
  void Note(const char* name) const;

  std::filesystem::path notes_;
  std::mt19937 rng_;
  int quitHandler_ = 0;
  bool started_ = false;
  int saves_ = 0;
  int failedSaves_ = 0;
};

}  // namespace tonepath
