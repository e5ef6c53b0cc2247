/*
 * Plays random but repeatable player actions against the real save code and records what the store
 * holds around each flush. Step runs once a frame and picks an action; the action changes
 * SaveStore, puts the values into the store and ends in Flush. Flush writes its note first and
 * then saves, so values must be in the store before it is called. The quit handler goes through
 * Flush as well.
 */
#include "DevSession.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "board/BoardCell.h"
#include "board/StarThresholds.h"
#include "board/StrokeLogic.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonNode.h"
#include "platform/store/PlayerPrefs.h"

namespace tonepath {

namespace {

// Every key the game writes to the store. A key of the file outside this list is one the session did not
// note, so the harness reports it.
const std::vector<std::string>& StoreKeys() {
  // Built on the first call and shared by later ones. The custom level keys are the prefix
  // followed by the slot number, counted from 0.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {SaveStore::settingsKey,   SaveStore::settingsVersionKey,
                                  SaveStore::progressKey,   SaveStore::progressVersionKey,
                                  SaveStore::customUsedKey, SaveStore::customUsedVersionKey};
    for (int slot = 0; slot < GameConst::customLevelSlots; ++slot) {
      k.push_back(SaveStore::customLevelKeyPrefix + std::to_string(slot));
    }
    return k;
  }();
  return keys;
}

// Reads the pair's cells in their stored order. A pair without points gives an empty list, which
// must not be passed on to Draw.
std::vector<BoardCell> SolutionOf(const GameData& model, int pair) {
  std::vector<BoardCell> cells;
  const platform::JsonNode& points = model.dotPoses[pair]["v"];
  for (int i = 0; i < points.Count(); ++i) cells.push_back({points[i]["x"].AsInt(), points[i]["y"].AsInt()});
  return cells;
}

// Plays one stroke: press on the first cell, a move to each later one, release. The list must not
// be empty and length must not exceed its size; a length of 2 makes a single step out of the dot.
void Draw(StrokeLogic& logic, GameData& model, const std::vector<BoardCell>& cells, std::size_t length) {
  logic.Press(model, cells.front());
  for (std::size_t i = 1; i < length; ++i) logic.Move(model, cells[i]);
  logic.Release(model);
}

}  // namespace

// Throws when the folder cannot be made, so a session does not start without a place for its
// notes. The same seed repeats the same picks on the same standard library.
DevSession::DevSession(std::filesystem::path notes, std::uint32_t seed) : notes_(std::move(notes)), rng_(seed) {
  std::filesystem::create_directories(notes_);
}

DevSession::~DevSession() {
  // Zero means Install has not run. The handler holds a bare this, so it has to go before the
  // object does.
  if (quitHandler_ != 0) platform::Application::RemoveQuittingHandler(quitHandler_);
}

void DevSession::Install(platform::Engine& engine) {
  // This callback also holds a bare this, so the session has to outlive the frames the engine
  // runs.
  engine.AddFrameService(platform::ServicePhase::AfterLateUpdate, [this] { Step(); });
  // After the store's own quit-time save: this one writes the same values again, noted.
  quitHandler_ = platform::Application::AddQuittingHandler([this] { Flush(); });
}

// Both ends are included, so Pick(0, 9) has ten outcomes.
int DevSession::Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

void DevSession::Step() {
  if (!GlobalState::appLoaded) return;
  // The first step changes nothing, so its note shows the store as the run found it.
  if (!started_) {
    started_ = true;
    Note("start.json");
    return;
  }
  // Out of ten values, 0 to 4 win a level, 5 to 7 change a setting and 8 or 9 work on a custom
  // slot.
  const int action = Pick(0, 9);
  if (action < 5) {
    WinALevel();
  } else if (action < 8) {
    ChangeASetting();
  } else {
    FillOrFreeACustomSlot();
  }
}

void DevSession::WinALevel() {
  const int pack = Pick(0, 5);
  GameData model;
  const int level = Pick(0, model.totalLevel[static_cast<std::size_t>(pack)] - 1);
  model.ResetLevelStats();
  if (!model.LoadLevel(true, model.GetLevelString(level, pack), 0)) return;
  model.recordedVorkets.assign(model.linkedVorkets.size(), 0);
  const int pairs = model.dotPoses.Count();
  StrokeLogic logic;
  // Wasted moves first: one step out of a dot, which the pair's own stroke clears later.
  for (int wasted = Pick(0, 3); wasted > 0; --wasted) {
    const std::vector<BoardCell> cells = SolutionOf(model, Pick(0, pairs - 1));
    if (cells.size() >= 2) Draw(logic, model, cells, 2);
  }
  for (int pair = 0; pair < pairs; ++pair) {
    const std::vector<BoardCell> cells = SolutionOf(model, pair);
    if (!cells.empty()) Draw(logic, model, cells, cells.size());
  }
  // Too few links means no win: the step ends with nothing stored and no flush.
  if (std::count(model.linkedVorkets.begin(), model.linkedVorkets.end(), 1) < model.winLinkCount) return;

  // The result as the win check stores it: stars never fall, the best score only improves.
  const std::int32_t tries = model.triesCount;
  const std::int32_t stars = StarsFor(tries, ComputeStarThresholds(model.winLinkCount));
  const auto at = static_cast<std::size_t>(level);
  std::int32_t& stored = SaveStore::LevelStates(pack)->at(at);
  stored = std::max(stored, stars);
  std::int32_t& best = SaveStore::LevelScores(pack)->at(at);
  // Zero stands for no score yet, and fewer tries are better: 9 replaces 0, 7 then replaces 9, and
  // a later 12 changes nothing. The help mark is cleared together with a new best.
  if (best == 0 || tries < best) {
    best = tries;
    SaveStore::LevelUsedHelp(pack)->at(at) = false;
  }
  // The finish screen's save.
  SaveStore::finishedGamesCount += 1;
  if (SaveStore::SaveProgress(false)) SaveStore::SaveProgressVersion(false);
  Flush();
}

void DevSession::ChangeASetting() {
  switch (Pick(0, 4)) {
    case 0: SaveStore::savedDayMode = !SaveStore::savedDayMode; break;
    case 1: SaveStore::soundEnabled = !SaveStore::soundEnabled; break;
    // A pick of 37 gives 0.37, so the volume stays within 0 and 1.
    case 2: SaveStore::soundVolume = static_cast<float>(Pick(0, 100)) / 100.0f; break;
    case 3: SaveStore::simpleSounds = !SaveStore::simpleSounds; break;
    default: SaveStore::levelGridBG = SaveStore::levelGridBG != 0 ? 0 : 1; break;
  }
  // Leaving the settings menu with a change.
  if (SaveStore::SaveSettings(false)) SaveStore::SaveSettingsVersion(false);
  Flush();
}

void DevSession::FillOrFreeACustomSlot() {
  const int slot = Pick(0, GameConst::customLevelSlots - 1);
  const auto at = static_cast<std::size_t>(slot);
  // The editor's save (LevelEditor::Save, then SaveStore::SaveCustomLevel or DeleteCustomLevel) with the
  // flush taken out, so the values are noted before they reach the disk.
  if (Pick(0, 3) != 0) {
    // Three picks in four fill the slot, the fourth frees it.
    const int pack = Pick(0, 5);
    const std::string text = GameData().GetLevelString(Pick(0, GameConst::packSizeBeginner - 1), pack);
    // Compared before SetString below, while the slot still has its former text. Storing the same
    // text again keeps the results.
    if (text != SaveStore::LoadCustomLevel(slot)) {
      // Another level in the slot: the results were the old level's.
      SaveStore::levelStatesCustom[at] = 0;
      SaveStore::levelScoresCustom[at] = 0;
      SaveStore::levelUsedHelpCustom[at] = false;
      if (SaveStore::SaveProgress(false)) SaveStore::SaveProgressVersion(false);
    }
    platform::PlayerPrefs::Shared().SetString(SaveStore::customLevelKeyPrefix + std::to_string(slot), text);
    SaveStore::customSlotUsed[at] = true;
  } else {
    // Freeing clears the mark here and leaves the slot's text and results alone.
    SaveStore::customSlotUsed[at] = false;
  }
  SaveStore::SaveCustomUsed(false);
  Flush();
}

void DevSession::Flush() {
  // Written ahead of the save, so a kill between the save and the rename still leaves a note that
  // matches the disk.
  Note("pending.json");
  std::error_code error;
  if (SaveStore::FlushSaves()) {
    std::filesystem::rename(notes_ / "pending.json", notes_ / "saved.json", error);
    ++saves_;
  } else {
    // The save failed, so saved.json stays as the last good state. The error code overloads keep a
    // failed rename or remove from throwing out of the frame.
    std::filesystem::remove(notes_ / "pending.json", error);
    ++failedSaves_;
  }
}

void DevSession::Note(const char* name) const {
  const platform::PlayerPrefs& store = platform::PlayerPrefs::Shared();
  platform::JsonNode values = platform::JsonNode::MakeObject();
  for (const std::string& key : StoreKeys()) {
    // An absent key is left out of the note, which keeps it distinct from a key with an empty
    // value.
    if (store.HasKey(key)) values.Set(key, platform::JsonNode::MakeString(store.GetString(key)));
  }
  const std::filesystem::path note = notes_ / name;
  std::filesystem::path temporary = note;
  temporary += ".tmp";
  {
    // The inner block closes the stream, and so writes out its buffer, before the rename gives the
    // file its final name.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << values.ToCompact();
  }
  std::error_code error;
  std::filesystem::rename(temporary, note, error);
}

}  // namespace tonepath
