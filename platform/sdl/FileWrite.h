#pragma once
// Writing the small files the window keeps beside the preference store (a screenshot, the
// consent answer) so that a full disk or a failing device is noticed, never left half done.
#include <string>

namespace platform::sdl {

// Writes all of `bytes` to `path`, made or emptied first. Empty when it worked, else the
// system's reason; a regular file left half written is removed (a device such as /dev/full is
// not).
std::string WriteWholeFile(const std::string& path, const std::string& bytes);

// Writes `bytes` beside `path`, makes them lasting and moves them into its place in one step, so
// `path` holds its old content or the new one, never a part. Empty when it worked, else the
// system's reason; nothing is left beside `path` either way.
std::string ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace platform::sdl
