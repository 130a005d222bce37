// Writing the window's own files: a file that cannot be written whole is an error naming the
// system's reason, and leaves no partial file behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "FillingDisk.h"
#include "platform/sdl/FileWrite.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

// Runs both writers in a fresh temporary folder per test, checking the string they return (empty
// on success, otherwise the strerror text) and then the names and sizes left in the folder. The
// failures come from the system itself: a file size limit in a child process, the /dev/full device
// and a folder that does not exist. The child shares the file system with the test, so what it
// leaves can be listed afterwards. These 20000 bytes exceed the 4096 the child may write, so the
// write stops partway.
const std::string kBytes(20000, 'p');
using Writer = std::function<std::string(const std::string&, const std::string&)>;

class FileWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("morris-write-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by a run that was killed could carry the same name.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The files in the folder, with their sizes.
  std::vector<std::pair<std::string, std::uintmax_t>> Files() const {
    std::vector<std::pair<std::string, std::uintmax_t>> files;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      files.emplace_back(entry.path().filename().string(), entry.file_size());
    }
    // Directory iteration has no fixed order; sorting lets the list be compared as a whole.
    std::sort(files.begin(), files.end());
    return files;
  }

  fs::path folder_;
};

const std::pair<const char*, Writer> kWriters[] = {{"WriteWholeFile", WriteWholeFile},
                                                   {"ReplaceFile", ReplaceFile}};

TEST_F(FileWrite, Written_HoldsEveryByteAndNothingBeside) {
  for (const auto& [name, write] : kWriters) {
    SCOPED_TRACE(name);
    std::string file = (folder_ / "a").string();
    EXPECT_EQ(write(file, "old"), "");
    EXPECT_EQ(write(file, kBytes), "");
    EXPECT_EQ(Files(), (std::vector<std::pair<std::string, std::uintmax_t>>{{"a", kBytes.size()}}));
    // The next writer must start from an empty folder too.
    fs::remove(file);
  }
}

TEST_F(FileWrite, DiskFullHalfway_FailsWithTheReasonAndLeavesNoPartialFile) {
  // The child is stopped by a file size limit, not a full device, hence EFBIG here and not ENOSPC.
  std::string tooLarge = std::strerror(EFBIG);
  std::string file = (folder_ / "a").string();
  EXPECT_EQ(OnAFillingDisk([&] { return WriteWholeFile(file, kBytes); }), tooLarge);
  EXPECT_TRUE(Files().empty());
  // What was there before stays whole.
  EXPECT_EQ(ReplaceFile(file, "old"), "");
  EXPECT_EQ(OnAFillingDisk([&] { return ReplaceFile(file, kBytes); }), tooLarge);
  // Size 3 is "old"; a second entry would be a leftover of the failed replacement.
  EXPECT_EQ(Files(), (std::vector<std::pair<std::string, std::uintmax_t>>{{"a", 3}}));
}

TEST_F(FileWrite, FullDevice_FailsWithTheReasonAndTheDeviceStays) {
  EXPECT_EQ(WriteWholeFile("/dev/full", kBytes), std::strerror(ENOSPC));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(FileWrite, MissingFolder_FailsWithTheReason) {
  for (const auto& [name, write] : kWriters) {
    EXPECT_EQ(write((folder_ / "none" / "a").string(), kBytes), std::strerror(ENOENT)) << name;
  }
}

}  // namespace
}  // namespace platform::sdl
