/*
 * Builds the complete WAV image in memory and then writes it to disk in a single call. Header
 * fields and samples are appended in file order through the same small byte helpers, so the order
 * of the calls is the file layout.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace assetgen {

namespace {

// WAV is little-endian whatever the host is.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate) {
  constexpr std::uint32_t kChannels = 1, kBits = 16, kBlockAlign = kChannels * kBits / 8;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // This size leaves out the first 8 bytes (the tag and the size itself), so it is 44 - 8 = 36
  // plus the data. Three samples give 6 data bytes and a value of 42.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, kChannels);
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate) * kBlockAlign);
  put16(out, kBlockAlign);
  put16(out, kBits);
  putTag(out, "data");
  put32(out, dataBytes);
  for (float s : samples) {
    // Scaling by 32767 keeps both ends symmetric: 1 becomes 32767 and -1 becomes -32767, so -32768
    // is not produced.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put16(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xffff);
  }
  return out;
}

bool writeWav(const std::filesystem::path& file, const std::vector<float>& samples) {
  const std::vector<std::uint8_t> bytes = encodeWav(samples);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace assetgen
