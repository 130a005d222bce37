#pragma once
#include <filesystem>

namespace assetgen {

// Writes every sound effect into dir; false if any file could not be written.
bool writeAllSounds(const std::filesystem::path& dir);

}  // namespace assetgen
