#include "platform/store/PlayerPrefs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/json/JsonNode.h"
#include "platform/store/DataFolder.h"

namespace platform {

namespace {

constexpr std::size_t kMaxStoreBytes = std::size_t{64} << 20;
// Temporary files are the store's name + ".tmp." + this many letters; older builds used the bare ".tmp".
constexpr std::string_view kTemporaryInfix = ".tmp";
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The characters JSON escapes by a letter, and the letters.
constexpr std::string_view kNamedEscapes = "\"\\\b\f\n\r\t";
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

std::unique_ptr<PlayerPrefs>& SharedSlot() {
  static std::unique_ptr<PlayerPrefs> shared;
  return shared;
}

int& QuitHandlerId() {
  static int id = 0;
  return id;
}

// One line for whoever looks after the machine. The store's contents stay out of it: they may hold the
// player's saved records.
void Say(const std::string& line) { std::fprintf(stderr, "tonepath: %s\n", line.c_str()); }

std::string Reason(int error) { return std::strerror(error); }

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string RandomLetters() {
  static std::mt19937_64 source = [] {
    std::seed_seq seed{static_cast<unsigned>(::getpid()),
                       static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()),
                       std::random_device{}()};
    return std::mt19937_64(seed);
  }();
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string letters(kTemporaryLetters, ' ');
  for (char& c : letters) c = kLetters[pick(source)];
  return letters;
}

bool IsTemporaryName(std::string_view name, std::string_view storeName) {
  if (!name.starts_with(storeName)) return false;
  name.remove_prefix(storeName.size());
  if (!name.starts_with(kTemporaryInfix)) return false;
  name.remove_prefix(kTemporaryInfix.size());
  if (name.empty()) return true;
  return name.size() == 1 + kTemporaryLetters && name.front() == '.' &&
         name.substr(1).find_first_not_of(kLetters) == std::string_view::npos;
}

// A string as the JSON library prints it. The game stores ASCII (base64 records, level texts), escaped
// here at a fraction of the library's cost per string; anything else goes through the library.
void AppendQuoted(std::string& out, const std::string& text) {
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    out += JsonNode::MakeString(text).ToCompact();
    return;
  }
  out += '"';
  for (const char c : text) {
    if (const std::size_t named = kNamedEscapes.find(c); named != std::string_view::npos) {
      out += '\\';
      out += kEscapeLetters[named];
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

// Written member by member: an object node looks each key up by a linear search, which a store of many
// keys cannot afford.
std::string StoreText(const std::map<std::string, std::string, std::less<>>& values) {
  std::string text = "{";
  for (const auto& [key, value] : values) {
    if (text.size() > 1) text += ',';
    AppendQuoted(text, key);
    text += ':';
    AppendQuoted(text, value);
  }
  text += '}';
  return text;
}

// Never replaces an entry that appeared at the new name since it was looked at, where the file system
// can promise that.
int RenameNoReplace(int folder, const char* from, const char* to) {
  if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  return ::renameat(folder, from, folder, to);
}

}  // namespace

PlayerPrefs::PlayerPrefs(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty() || !OpenFolder()) {
    savesNothing_ = true;
    return;
  }
  if (ownsFolder_) RemoveLeftoverTemporaries();
  Load();
}

PlayerPrefs& PlayerPrefs::Shared() {
  std::unique_ptr<PlayerPrefs>& shared = SharedSlot();
  if (!shared) {
    const std::filesystem::path folder = DataFolder::Path();
    if (folder.empty()) Say("there is no data folder (neither XDG_DATA_HOME nor HOME is set); this run saves nothing");
    shared = std::make_unique<PlayerPrefs>(folder.empty() ? folder : folder / fileName);
    // What the run stored reaches the disk when the application quits in order.
    QuitHandlerId() = Application::AddQuittingHandler([] { SaveShared(); });
  }
  return *shared;
}

void PlayerPrefs::ResetShared() {
  if (QuitHandlerId() != 0) Application::RemoveQuittingHandler(QuitHandlerId());
  QuitHandlerId() = 0;
  SharedSlot().reset();
}

bool PlayerPrefs::SaveShared() { return SharedSlot() ? SharedSlot()->Save() : true; }

// Every later step goes through the folder's descriptor, so a folder moved or replaced by a link while
// the game runs is not followed. The lock lasts as long as the descriptor.
bool PlayerPrefs::OpenFolder() {
  const std::filesystem::path folder = FolderOf(file_);
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  folder_ = UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder_) {
    const std::string reason = made ? made.message() : Reason(errno);
    Say("the data folder " + folder.string() + " cannot be used (" + reason + "); this run saves nothing");
    return false;
  }
  if (::flock(folder_.get(), LOCK_EX | LOCK_NB) == 0) {
    ownsFolder_ = true;
  } else if (errno == EWOULDBLOCK) {
    Say("another instance of the game is using the data folder " + folder.string() + "; this run saves nothing");
    savesNothing_ = true;
  } else {
    // A file system without locks: the game still saves, only a second instance is not held off.
    Say("the data folder " + folder.string() + " cannot be locked (" + Reason(errno) +
        "); a second instance on it could undo this run's saves");
    ownsFolder_ = true;
  }
  return true;
}

// Temporary files a killed run left behind. Only the folder's owner may remove them: another instance's
// save could be writing one.
void PlayerPrefs::RemoveLeftoverTemporaries() const {
  const int listingFd = ::fcntl(folder_.get(), F_DUPFD_CLOEXEC, 0);
  if (listingFd < 0) return;
  DIR* listing = ::fdopendir(listingFd);
  if (!listing) {
    ::close(listingFd);
    return;
  }
  const std::unique_ptr<DIR, int (*)(DIR*)> closeListing(listing, ::closedir);
  ::rewinddir(listing);
  const std::string storeName = file_.filename().string();
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(listing)) {
    if (IsTemporaryName(entry->d_name, storeName)) leftovers.emplace_back(entry->d_name);
  }
  for (const std::string& name : leftovers) ::unlinkat(folder_.get(), name.c_str(), 0);
}

void PlayerPrefs::Load() {
  std::string text;
  if (!ReadStore(text)) return;
  JsonLimits limits;
  limits.maxBytes = kMaxStoreBytes;
  limits.maxDepth = 2;
  limits.keepRepeatedKeys = true;
  const std::optional<JsonNode> root = JsonNode::Parse(text, nullptr, limits);
  bool intact = root && root->IsObject();
  for (std::size_t i = 0; intact && i < root->Keys().size(); ++i) intact = root->Items()[i].IsString();
  if (!intact) {
    SetAside();
    return;
  }
  TakeValues(*root);
  loadResult_ = LoadResult::Loaded;
}

// False when there is nothing to parse: no file, or an entry that is left in place unread.
bool PlayerPrefs::ReadStore(std::string& text) {
  const std::string name = file_.filename().string();
  const auto refuse = [&](const std::string& reason) {
    loadResult_ = LoadResult::Unreadable;
    savesNothing_ = true;
    Say("the store " + file_.string() + " cannot be read (" + reason +
        "); it is left as it is, the game starts from its defaults and this run saves nothing");
    return false;
  };
  struct stat info {};
  if (::fstatat(folder_.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return false;
    return refuse(Reason(errno));
  }
  // Looked at before it is opened: opening a pipe would wait for a writer, opening a device may act.
  if (S_ISLNK(info.st_mode)) return refuse("it is a symbolic link");
  if (!S_ISREG(info.st_mode)) return refuse("it is not a regular file");
  // In case the entry changed since: no link is followed and no open waits.
  UniqueFd in(::openat(folder_.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!in) {
    if (errno == ENOENT) return false;
    return refuse(errno == ELOOP ? "it is a symbolic link" : Reason(errno));
  }
  if (::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) return refuse("it is not a regular file");
  text.reserve(std::min(static_cast<std::size_t>(info.st_size), kMaxStoreBytes + 1));
  // One byte past the limit is enough for the parse to refuse it as too long.
  std::vector<char> buffer(std::size_t{1} << 16);
  while (text.size() <= kMaxStoreBytes) {
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse(Reason(errno));
    if (n == 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return true;
}

void PlayerPrefs::TakeValues(const JsonNode& root) {
  const std::vector<std::string>& keys = root.Keys();
  std::vector<std::pair<std::string, std::string>> passedOver;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::string value = root.Items()[i].AsText();
    // A file this store wrote lists its keys in order, so each goes at the end without a search.
    if (values_.empty() || values_.rbegin()->first < keys[i]) {
      values_.emplace_hint(values_.end(), keys[i], std::move(value));
      continue;
    }
    auto [it, added] = values_.try_emplace(keys[i], std::move(value));
    if (!added) passedOver.emplace_back(keys[i], std::exchange(it->second, std::move(value)));
  }
  // The last value of a repeated key is taken; every other one is kept beside it, as an unreadable
  // record is, so a good record followed by a damaged copy of itself is not lost.
  bool lost = false;
  for (auto& [key, value] : passedOver) {
    if (value == values_.find(key)->second) continue;
    lost = true;
    PutAside(key, std::move(value));
  }
  if (lost) {
    Say("the store " + file_.string() +
        " holds a key more than once; the last value is used and the others are kept under the key + \"" +
        unreadSuffix + "\"");
  }
}

// A damaged store goes to the first free ".damaged" name, or stays where it is when no name is known to
// be free (the name is too long, the folder cannot be searched): a name whose state is unknown is never
// taken. Only the folder's owner moves it.
void PlayerPrefs::SetAside() {
  loadResult_ = LoadResult::DamagedKept;
  savesNothing_ = true;
  if (!ownsFolder_) {
    Say("the store " + file_.string() + " cannot be read; another instance uses its folder, so it is left as it is");
    return;
  }
  const std::string name = file_.filename().string();
  int error = 0;
  for (int n = 0; error == 0; ++n) {
    const std::string aside = name + ".damaged" + (n == 0 ? std::string() : "." + std::to_string(n));
    struct stat info {};
    if (::fstatat(folder_.get(), aside.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) continue;
    if (errno != ENOENT) {
      error = errno;
    } else if (RenameNoReplace(folder_.get(), name.c_str(), aside.c_str()) == 0) {
      loadResult_ = LoadResult::DamagedSetAside;
      savesNothing_ = false;
      setAside_ = FolderOf(file_) / aside;
      Say("the store " + file_.string() + " cannot be read; it was set aside as " + setAside_.string() +
          " and a new one begins");
      return;
    } else if (errno != EEXIST) {
      error = errno;
    }
  }
  Say("the store " + file_.string() + " cannot be read nor set aside (" + Reason(error) +
      "); it is left as it is and not saved to");
}

std::pair<std::string, bool> PlayerPrefs::PutAside(std::string_view key, std::string value) {
  std::string aside = std::string(key) + unreadSuffix;
  for (int n = 1;; ++n) {
    const auto found = values_.find(aside);
    if (found == values_.end()) {
      values_.emplace(aside, std::move(value));
      return {aside, true};
    }
    if (found->second == value) return {aside, false};
    aside = std::string(key) + unreadSuffix + "." + std::to_string(n);
  }
}

void PlayerPrefs::KeepUnread(std::string_view key, std::string value) {
  const auto [aside, added] = PutAside(key, std::move(value));
  if (added) {
    Say("the value of \"" + std::string(key) + "\" in " + file_.string() +
        " cannot be used as it is; it is kept as it was under \"" + aside + "\"");
  }
}

bool PlayerPrefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

void PlayerPrefs::SetString(std::string_view key, std::string value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void PlayerPrefs::DeleteAll() { values_.clear(); }

bool PlayerPrefs::Save() {
  if (savesNothing_) return false;
  const std::string text = StoreText(values_);
  const std::string name = file_.filename().string();
  const std::filesystem::path folder = FolderOf(file_);

  // A name of its own, made here and now: no other writer's file, and no link planted in advance.
  std::string temporary;
  UniqueFd out;
  for (int attempt = 0; attempt < 100 && !out; ++attempt) {
    temporary = name + std::string(kTemporaryInfix) + "." + RandomLetters();
    out = UniqueFd(
        ::openat(folder_.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out && errno != EEXIST) break;
  }
  if (!out) return SaveFailed("creating", folder / temporary, errno);
  if (!WriteAll(out.get(), text) || ::fsync(out.get()) != 0 || out.Close() != 0) {
    const int error = errno;
    ::unlinkat(folder_.get(), temporary.c_str(), 0);
    return SaveFailed("writing", folder / temporary, error);
  }
  // Replaces the entry itself: a link put in the store's place is replaced, not written through.
  if (::renameat(folder_.get(), temporary.c_str(), folder_.get(), name.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(folder_.get(), temporary.c_str(), 0);
    return SaveFailed("replacing", file_, error);
  }
  ::fsync(folder_.get());
  return true;
}

bool PlayerPrefs::SaveFailed(const char* step, const std::filesystem::path& path, int error) {
  if (!saveFailureSaid_) {
    Say(std::string("the progress could not be saved: ") + step + " " + path.string() + " failed (" + Reason(error) +
        "); " + file_.string() + " is left as it was");
  }
  saveFailureSaid_ = true;
  return false;
}

}  // namespace platform
