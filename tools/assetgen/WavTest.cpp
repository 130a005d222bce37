/*
 * Encodes a few samples and reads the result back at fixed byte offsets, using little-endian
 * readers of its own instead of the encoder's helpers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Wav.h"

namespace {

std::uint32_t read32(const std::vector<std::uint8_t>& b, size_t at) {
  // The top byte is widened to unsigned before its shift, because 128 or more shifted by 24 does
  // not fit a signed int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t read16(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::string tag(const std::vector<std::uint8_t>& b, size_t at) {
  return std::string(b.begin() + at, b.begin() + at + 4);
}

TEST(WavWriter, HeaderDescribesSixteenBitMonoPcm) {
  const auto bytes = assetgen::encodeWav({0.0f, 0.5f, -0.5f}, 44100);
  // A 44-byte header and three samples of two bytes each.
  ASSERT_EQ(bytes.size(), 44u + 6u);
  EXPECT_EQ(tag(bytes, 0), "RIFF");
  EXPECT_EQ(read32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(tag(bytes, 8), "WAVE");
  EXPECT_EQ(tag(bytes, 12), "fmt ");
  EXPECT_EQ(read32(bytes, 16), 16u);
  EXPECT_EQ(read16(bytes, 20), 1u);  // PCM
  EXPECT_EQ(read16(bytes, 22), 1u);  // mono
  EXPECT_EQ(read32(bytes, 24), 44100u);
  EXPECT_EQ(read32(bytes, 28), 44100u * 2);
  EXPECT_EQ(read16(bytes, 32), 2u);
  EXPECT_EQ(read16(bytes, 34), 16u);
  EXPECT_EQ(tag(bytes, 36), "data");
  EXPECT_EQ(read32(bytes, 40), 6u);
}

TEST(WavWriter, SamplesAreLittleEndianAndClamped) {
  const auto bytes = assetgen::encodeWav({1.0f, -2.0f, 0.5f});
  EXPECT_EQ(static_cast<std::int16_t>(read16(bytes, 44)), 32767);
  // The input -2 is clamped to -1 first, and -1 scales to -32767.
  EXPECT_EQ(static_cast<std::int16_t>(read16(bytes, 46)), -32767);
  // 0.5 * 32767 is 16383.5, which lround takes away from zero to 16384.
  EXPECT_EQ(static_cast<std::int16_t>(read16(bytes, 48)), 16384);
}

}  // namespace
