// Regenerates every picture and sound of the game into an assets folder.
#include <filesystem>
#include <iostream>

#include "Art.h"
#include "Sound.h"

// Exit codes: 2 for a wrong argument count, 1 when a folder or an asset could not be written, 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: morris-assetgen OUTPUT_ASSETS_DIR\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::error_code error;
  std::filesystem::create_directories(root / "Art", error);
  std::filesystem::create_directories(root / "Audio", error);
  std::filesystem::create_directories(root / "AppIcons", error);
  if (error) {
    std::cerr << "cannot create folders under " << root << ": " << error.message() << "\n";
    return 1;
  }
  // Each result is kept in its own variable, so a failed picture does not stop the sounds and
  // icons from being written.
  const bool art = assetgen::writeAllArt(root / "Art");
  const bool sound = assetgen::writeAllSounds(root / "Audio");
  const bool icons = assetgen::writeAppIcons(root / "AppIcons");
  return art && sound && icons ? 0 : 1;
}
