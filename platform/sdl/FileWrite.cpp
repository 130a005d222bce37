/*
 * Writes a byte string to a file and reports failure as text, where empty means success. Both
 * public functions open the file and hand the descriptor to WriteAndClose, which also closes it
 * after a failed write. One overwrites in place; the other fills a neighbouring file and renames
 * it over the target.
 */
#include "platform/sdl/FileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

// Empty when every byte reached the file descriptor (and, if asked, the disk).
std::string WriteAndClose(int fd, const std::string& bytes, bool lasting) {
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size() && error == 0) {
    // A write may take only part of the bytes, so the next one goes on from `done`; one
    // interrupted by a signal is tried again.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += std::size_t(n);
    } else if (n < 0 && errno != EINTR) {
      error = errno;
    }
  }
  if (error == 0 && lasting && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? "" : std::strerror(error);
}

void RemoveIfRegular(const std::string& path) {
  std::error_code ignored;
  // symlink_status does not follow links, so a symbolic link is left alone, as a device is.
  if (fs::is_regular_file(fs::symlink_status(path, ignored))) fs::remove(path, ignored);
}

}  // namespace

std::string WriteWholeFile(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  std::string failure = WriteAndClose(fd, bytes, false);
  if (!failure.empty()) RemoveIfRegular(path);
  return failure;
}

std::string ReplaceFile(const std::string& path, const std::string& bytes) {
  std::string fresh = path + ".new";
  int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  // The sync comes before the rename, else a crash could leave `path` naming a file whose bytes
  // never reached the disk.
  std::string failure = WriteAndClose(fd, bytes, true);
  std::error_code error;
  if (failure.empty()) fs::rename(fresh, path, error);
  if (error) failure = error.message();
  if (!failure.empty()) RemoveIfRegular(fresh);
  return failure;
}

}  // namespace platform::sdl
