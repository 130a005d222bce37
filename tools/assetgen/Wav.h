#pragma once
// 16-bit mono PCM WAV encoding.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 44100;

// Samples in [-1, 1] (clamped) to a complete RIFF/WAVE file image.
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples,
                                    int sampleRate = kSampleRate);

bool writeWav(const std::filesystem::path& file, const std::vector<float>& samples);

}  // namespace assetgen
