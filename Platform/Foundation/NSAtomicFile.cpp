/*
 * Saves bytes by filling a temporary file beside the target and renaming it into place, and loads
 * regular files up to a length limit. The temporary shares the target's folder because a rename
 * cannot cross file systems. Each step of a save runs only if the earlier ones succeeded, apart
 * from the close and the clean-up.
 */
#include "Platform/Foundation/NSAtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "Platform/Foundation/NSPathUtilities.h"

namespace {
// A write may accept only part of the bytes, so the loop advances by what was taken; an
// interrupted call is simply repeated.
bool writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Opens a new file of a fresh name next to the target; the name is returned through tempPath.
int openTemporaryNextTo(const std::string& folder, const std::string& name, std::string& tempPath) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(random()));
    tempPath = NSPathUtilities::stringByAppendingPathComponent(folder, "." + name + suffix + ".tmp");
    // O_EXCL makes the open fail if the name exists, so no other file is overwritten. Only that
    // clash leads to another name; other errors return at once.
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is already visible; this makes it durable
  ::close(fd);
}
}  // namespace

namespace NSAtomicFile {

bool writeBytes(const std::string& path, std::string_view bytes) {
  std::string name = NSPathUtilities::lastPathComponent(path);
  if (path.empty() || name.empty() || name == "/") return false;
  std::string folder = NSPathUtilities::stringByDeletingLastPathComponent(path);
  if (folder.empty()) folder = ".";

  std::string tempPath;
  int fd = openTemporaryNextTo(folder, name, tempPath);
  if (fd < 0) return false;

  bool ok = writeAll(fd, bytes);
  struct stat old {};
  // Permissions are set before the rename, so the new file never appears under the target name
  // with the wrong mode.
  if (ok && ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && ::fsync(fd) == 0;
  // The close stands first so that it runs even after a failure, and its own error still counts.
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(tempPath.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tempPath.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

std::optional<std::string> readBytes(const std::string& path, std::size_t maxLength) {
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a pipe, which the type
  // check then refuses.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > maxLength) {
    ::close(fd);
    return std::nullopt;
  }
  std::string contents;
  contents.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    // The file may have grown since it was measured.
    if (contents.size() + static_cast<std::size_t>(n) > maxLength) {
      ::close(fd);
      return std::nullopt;
    }
    contents.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return contents;
}

}  // namespace NSAtomicFile
