/*
 * Replaces a file in one step: the bytes go to a temporary file beside the target, which is
 * renamed over it once they are flushed. A failure before the rename leaves the old file as it
 * was.
 */
#include "platform/capture/File.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {
namespace {

// A write may take only part of the bytes, so the loop resumes at `done`; an interrupted call is
// retried.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool Refuse(const std::filesystem::path& path, const char* what, int error) {
  std::fprintf(stderr, "tonepath: cannot write %s: %s: %s\n", path.c_str(), what, std::strerror(error));
  return false;
}

}  // namespace

bool File::WriteAllBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  if (path.filename().empty()) return Refuse(path, "no file name", EINVAL);
  // A bare name has an empty parent and uses the current folder. Staying in the target's folder
  // matters because rename cannot cross file systems.
  const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  // mkstemp makes the file exclusively with a fresh name, so no link or older file is followed.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Refuse(path, "cannot make a temporary file", errno);
  // mkostemp creates the file for its owner alone, so the mode is widened here.
  if (::fchmod(fd, 0644) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    // Saved first, since close and unlink may overwrite errno.
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return Refuse(path, "cannot write the temporary file", error);
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return Refuse(path, "cannot close the temporary file", error);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return Refuse(path, "cannot put the file in place", error);
  }
  return true;
}

}  // namespace platform
