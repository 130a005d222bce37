#include "platform/sdl/StoreFiles.h"

#include <filesystem>
#include <system_error>

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

std::string Journal(const std::string& path) { return path + "-journal"; }

std::string FreeAsidePath(const std::string& path) {
  std::string candidate = path + ".damaged";
  std::error_code error;
  for (int n = 2; fs::exists(fs::symlink_status(candidate, error)); ++n) {
    candidate = path + ".damaged-" + std::to_string(n);
  }
  return candidate;
}

}  // namespace

StoreVerdict CheckStorePath(const std::string& path) {
  std::error_code error;
  fs::file_status status = fs::status(path, error);
  if (fs::is_symlink(fs::symlink_status(path, error)) && !fs::exists(status)) {
    return StoreVerdict::Unavailable("it is a link to " + fs::read_symlink(path, error).string() +
                                     ", which does not exist");
  }
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return StoreVerdict::Damaged(fs::is_directory(status) ? "it is a folder, not a file"
                                                          : "it is not a plain file");
  }
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty() || fs::is_directory(folder, error)) return {};
  if (fs::exists(fs::status(folder, error))) {
    return StoreVerdict::Unavailable(folder.string() + " is not a folder");
  }
  fs::create_directories(folder, error);
  if (error) {
    return StoreVerdict::Unavailable("its folder " + folder.string() +
                                     " cannot be made: " + error.message());
  }
  return {};
}

void RemoveStoreFile(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  fs::remove(Journal(path), error);
}

std::string ReplaceDamagedStore(const std::string& path, const std::string& fresh) {
  std::string aside = FreeAsidePath(path);
  std::error_code error;
  // A second name keeps the damaged file at `path` until the fresh store replaces it in one
  // step; a folder cannot have one and is moved.
  fs::create_hard_link(path, aside, error);
  bool linked = !error;
  if (!linked) fs::rename(path, aside, error);
  if (error) return "";
  // The journal belongs to the damaged file; left behind it would be replayed into the new one.
  std::error_code noJournal;
  fs::rename(Journal(path), Journal(aside), noJournal);
  fs::rename(fresh, path, error);
  if (!error) return aside;
  if (linked) fs::remove(aside, noJournal);
  return "";
}

}  // namespace platform::sdl
