#include "platform/store/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/json/JsonNode.h"
#include "platform/store/DataFolder.h"

namespace platform {

namespace {

constexpr std::size_t kMaxStoreBytes = std::size_t{64} << 20;

std::unique_ptr<PlayerPrefs>& SharedSlot() {
  static std::unique_ptr<PlayerPrefs> shared;
  return shared;
}

int& QuitHandlerId() {
  static int id = 0;
  return id;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The first ".damaged" name that is free, or an empty path when the folder cannot tell (the name is too
// long, the folder cannot be searched): a name whose state is unknown is never taken.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  std::filesystem::path candidate = file;
  candidate += ".damaged";
  std::error_code error;
  for (int n = 1; std::filesystem::exists(candidate, error); ++n) {
    candidate = file;
    candidate += ".damaged." + std::to_string(n);
  }
  return error ? std::filesystem::path() : candidate;
}

}  // namespace

PlayerPrefs::PlayerPrefs(std::filesystem::path file) : file_(std::move(file)) { Load(); }

PlayerPrefs& PlayerPrefs::Shared() {
  std::unique_ptr<PlayerPrefs>& shared = SharedSlot();
  if (!shared) {
    shared = std::make_unique<PlayerPrefs>(DataFolder::Path() / fileName);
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

void PlayerPrefs::Load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error) && !error) {
    loadResult_ = LoadResult::NoFile;
    return;
  }
  std::optional<JsonNode> root;
  {
    std::ifstream in(file_, std::ios::binary);
    if (in) {
      std::string text;
      std::istreambuf_iterator<char> it(in), end;
      while (it != end && text.size() <= kMaxStoreBytes) text.push_back(*it++);
      JsonLimits limits;
      limits.maxBytes = kMaxStoreBytes;
      limits.maxDepth = 2;
      root = JsonNode::Parse(text, nullptr, limits);
    }
  }
  bool intact = root && root->IsObject();
  for (std::size_t i = 0; intact && i < root->Keys().size(); ++i) intact = root->Items()[i].IsString();
  if (intact) {
    for (std::size_t i = 0; i < root->Keys().size(); ++i) values_[root->Keys()[i]] = root->Items()[i].AsText();
    loadResult_ = LoadResult::Loaded;
    return;
  }
  const std::filesystem::path aside = FreeAsideName(file_);
  if (!aside.empty()) std::filesystem::rename(file_, aside, error);
  // One line for whoever looks after the machine; the file's contents stay out of it (they may hold
  // the player's saved records).
  if (aside.empty() || error) {
    loadResult_ = LoadResult::DamagedKept;
    std::fprintf(stderr, "tonepath: the store %s cannot be read nor set aside; it is left as it is and not saved to\n",
                 file_.c_str());
  } else {
    loadResult_ = LoadResult::DamagedSetAside;
    setAside_ = aside;
    std::fprintf(stderr, "tonepath: the store %s cannot be read; it was set aside as %s and a new one begins\n",
                 file_.c_str(), aside.c_str());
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
  if (loadResult_ == LoadResult::DamagedKept) return false;
  JsonNode root = JsonNode::MakeObject();
  for (const auto& [key, value] : values_) root.Set(key, JsonNode::MakeString(value));
  const std::string text = root.ToCompact();

  std::error_code error;
  const std::filesystem::path folder = file_.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  std::filesystem::path temporary = file_;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), file_.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace platform

