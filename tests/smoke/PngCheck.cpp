// morris-pngcheck MIN_COLOURS FILE...: fails when a picture is missing, unreadable or blank
// (fewer distinct colours than MIN_COLOURS, or one colour covering nearly all of it).
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

// A picture passes only while its commonest colour stays below this share: of 10000 pixels, 9600
// in one colour can still pass, but 9800 count as blank.
constexpr double kMostOfPicture = 0.97;

bool LooksDrawn(const std::string& path, std::size_t minColours) {
  int width = 0, height = 0, channels = 0;
  // The final 3 asks for RGB whatever the file holds, which the three-byte step in the loop relies
  // on; channels only receives the file's own count.
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load(path.c_str(), &width, &height, &channels, 3), stbi_image_free);
  if (!pixels) {
    std::cerr << path << ": cannot be read as a picture\n";
    return false;
  }
  std::unordered_map<std::uint32_t, std::size_t> counts;
  std::size_t total = std::size_t(width) * std::size_t(height);
  for (std::size_t i = 0; i < total; ++i) {
    const stbi_uc* p = pixels.get() + i * 3;
    // Packs red, green and blue into one key, so (1, 2, 3) becomes 0x010203 and different colours
    // never share a counter.
    ++counts[std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]];
  }
  std::size_t commonest = 0;
  for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
  bool drawn = counts.size() >= minColours && double(commonest) < kMostOfPicture * double(total);
  std::cout << path << ": " << width << "x" << height << ", " << counts.size() << " colours"
            << (drawn ? "" : "  <- blank") << "\n";
  return drawn;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: morris-pngcheck MIN_COLOURS FILE...\n";
    return 2;
  }
  // Text that is not a number gives 0, which leaves only the share test in force.
  std::size_t minColours = std::strtoul(argv[1], nullptr, 10);
  bool allDrawn = true;
  // The call stands before && so that every file is checked and reported, even after an earlier
  // one has failed.
  for (int i = 2; i < argc; ++i) allDrawn = LooksDrawn(argv[i], minColours) && allDrawn;
  return allDrawn ? 0 : 1;
}
