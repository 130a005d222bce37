#pragma once
// A disk that fills up partway through a write, for plain files: `run` goes in a child process
// whose files may not grow past `room` bytes (a write past that fails with EFBIG). Returns the
// text `run` returned.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace platform::sdl {

inline std::string OnAFillingDisk(const std::function<std::string()>& run, rlim_t room = 4096) {
  int said[2];
  EXPECT_EQ(pipe(said), 0);
  pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{room, room};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string text = run();
    (void)!write(said[1], text.data(), text.size());
    _exit(0);
  }
  close(said[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(said[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, std::size_t(n));
  close(said[0]);
  waitpid(child, nullptr, 0);
  return text;
}

}  // namespace platform::sdl
