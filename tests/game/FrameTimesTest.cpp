// The scripted run's frame times file, which the window benchmark reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "FrameTimes.h"

namespace game {
namespace {

TEST(FrameTimes, EachDrawnFrame_OneFigureALineInOrder) {
  FrameTimes times;
  for (int i = 0; i < 3; ++i) {
    // Each start is paired with one drawn frame, and the pair yields one figure.
    times.FrameStarts();
    times.FrameDrawn();
  }
  auto path = std::filesystem::path(testing::TempDir()) / "frame-times.txt";
  times.Write(path.string());
  std::ifstream in(path);
  std::vector<double> read;
  // Stops at the first thing that is not a number, so stray text would make the count fall short.
  for (double ms; in >> ms;) read.push_back(ms);
  ASSERT_EQ(read.size(), 3u);
  for (double ms : read) EXPECT_GE(ms, 0);
}

TEST(FrameTimes, FileThatCannotBeWritten_Throws) {
  // The parent folder does not exist, so opening the file fails even with no frames recorded.
  auto folder = std::filesystem::path(testing::TempDir()) / "no-such-folder" / "times.txt";
  EXPECT_THROW(FrameTimes().Write(folder.string()), std::runtime_error);
}

}  // namespace
}  // namespace game
