// Where a script's screenshot may make folders: only below the working directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "platform/sdl/Screenshot.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

// Each test calls MakeScreenshotFolder with a picture's path and a working directory, then looks
// at which folders exist. SetUp builds a root with two neighbours, "work" and "elsewhere", and a
// link work/out that leads to the second, so a path can leave the working directory without
// containing "..".
class ScreenshotFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("morris-shot-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(work());
    fs::create_directories(root_ / "elsewhere");
    fs::create_directory_symlink(root_ / "elsewhere", work() / "out");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path work() const { return root_ / "work"; }

  fs::path root_;
};

TEST_F(ScreenshotFolder, RelativeBelowTheWorkingDirectory_Made) {
  MakeScreenshotFolder("made/below/a.png", work());
  EXPECT_TRUE(fs::is_directory(work() / "made/below"));
  MakeScreenshotFolder("made/../also/a.png", work());
  EXPECT_TRUE(fs::is_directory(work() / "also"));
  // A bare file name has no folder part, so there is nothing to make and the call must not throw.
  MakeScreenshotFolder("a.png", work());
}

TEST_F(ScreenshotFolder, LeadingOut_RefusedAndNothingMade) {
  // Each path is paired with the folder it would create. "out/sub" looks as if it were below the
  // working directory and is refused only if the link is followed.
  const std::pair<fs::path, fs::path> cases[] = {
      {"../up/a.png", root_ / "up"},
      {"made/../../up/a.png", root_ / "up"},
      {"out/sub/a.png", root_ / "elsewhere/sub"},
      {root_ / "absolute/a.png", root_ / "absolute"},
  };
  for (const auto& [path, folder] : cases) {
    EXPECT_THROW(MakeScreenshotFolder(path, work()), std::runtime_error) << path;
    EXPECT_FALSE(fs::exists(folder)) << path;
  }
}

TEST_F(ScreenshotFolder, ExistingFolderAnywhere_Taken) {
  EXPECT_NO_THROW(MakeScreenshotFolder(root_ / "elsewhere/a.png", work()));
  EXPECT_NO_THROW(MakeScreenshotFolder("out/a.png", work()));
  EXPECT_NO_THROW(MakeScreenshotFolder("../elsewhere/a.png", work()));
}

}  // namespace
}  // namespace platform::sdl
