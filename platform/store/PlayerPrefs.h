#pragma once

// The player-preferences store: string values by key, kept in memory and written to one file only by
// Save. Save replaces the file atomically (temporary file, flush to disk, rename), so a crash or a full
// disk mid-save leaves the previous contents. A file that cannot be read as a store is renamed aside
// (prefs.json.damaged, .damaged.1, ...) and the store starts empty; it is never overwritten.
//
// The game uses Shared(), the store in the persistent data folder. Opening it registers a quitting
// handler with Application, so an orderly quit (Engine::Shutdown) saves it, as well as whenever the game
// asks.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class PlayerPrefs {
 public:
  enum class LoadResult { NoFile, Loaded, DamagedSetAside, DamagedKept };

  static constexpr const char* fileName = "prefs.json";

  explicit PlayerPrefs(std::filesystem::path file);

  // The store in DataFolder::Path(), opened on first use.
  static PlayerPrefs& Shared();
  // Drops the shared store without saving; the next Shared() opens the file again (tests, --data-dir).
  static void ResetShared();
  // Saves the shared store if it was opened (the quitting handler).
  static bool SaveShared();

  bool HasKey(std::string_view key) const;
  // The stored value, or fallback when the key is absent.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the store to its file atomically; false (and the old file untouched) on any failure, also when
  // a damaged file could not be set aside.
  bool Save();

  const std::filesystem::path& file() const { return file_; }
  LoadResult loadResult() const { return loadResult_; }
  // Where a damaged file was moved to (empty when none was).
  const std::filesystem::path& setAsidePath() const { return setAside_; }

 private:
  void Load();

  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> values_;
  LoadResult loadResult_ = LoadResult::NoFile;
  std::filesystem::path setAside_;
};

}  // namespace platform
