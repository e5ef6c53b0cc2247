#pragma once

// The player-preferences store: string values by key, kept in memory and written to one file only by
// Save. Save replaces the file atomically (a temporary file of its own unique name, created exclusively
// and never through a link, flushed to disk, then renamed over the store), so a crash or a full disk
// mid-save leaves the previous contents. A file that cannot be read as a store is renamed aside
// (prefs.json.damaged, .damaged.1, ...) and the store starts empty; it is never overwritten. A key the
// file holds twice takes its last value; the others are kept under "<key>.unread" (then ".unread.1", ...).
//
// An open store holds a lock on its folder until it is dropped. A second store on the same folder, in
// this process or another, reads the file but saves nothing, and so does a store whose file could not be
// read at all (another user's, a directory, a link, a pipe): it is left in place. Whatever the store
// cannot do is said once on stderr, with the path and the reason.
//
// The game uses Shared(), the store in the persistent data folder. Opening it registers a quitting
// handler with Application, so an orderly quit (Engine::Shutdown) saves it, as well as whenever the game
// asks.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/store/UniqueFd.h"

namespace platform {

class JsonNode;

class PlayerPrefs {
 public:
  enum class LoadResult { NoFile, Loaded, DamagedSetAside, DamagedKept, Unreadable };

  static constexpr const char* fileName = "prefs.json";
  // A value the game could not use is kept under its key + this suffix, then + ".1", ".2", ...
  static constexpr const char* unreadSuffix = ".unread";

  // An empty path gives a store in memory only (there is no folder to keep it in).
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
  // Keeps a value of key that cannot be used under the first free unread name, unless one of them holds it
  // already, so a save that replaces key loses nothing. Said on stderr when it is first kept.
  void KeepUnread(std::string_view key, std::string value);

  // Writes the store to its file atomically; false (and the old file untouched) on any failure, and
  // always when this run saves nothing.
  bool Save();

  const std::filesystem::path& file() const { return file_; }
  LoadResult loadResult() const { return loadResult_; }
  // Where a damaged file was moved to (empty when none was).
  const std::filesystem::path& setAsidePath() const { return setAside_; }
  // True when this run keeps the store in memory only; the reason was said when it opened.
  bool savesNothing() const { return savesNothing_; }

 private:
  bool OpenFolder();
  void RemoveLeftoverTemporaries() const;
  void Load();
  bool ReadStore(std::string& text);
  void TakeValues(const JsonNode& root);
  // The unread name value is kept under, and whether it was put there now.
  std::pair<std::string, bool> PutAside(std::string_view key, std::string value);
  void SetAside();
  bool SaveFailed(const char* step, const std::filesystem::path& path, int error);

  std::filesystem::path file_;
  UniqueFd folder_;
  std::map<std::string, std::string, std::less<>> values_;
  LoadResult loadResult_ = LoadResult::NoFile;
  std::filesystem::path setAside_;
  bool ownsFolder_ = false;
  bool savesNothing_ = false;
  bool saveFailureSaid_ = false;
};

}  // namespace platform
