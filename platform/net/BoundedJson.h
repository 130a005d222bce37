#pragma once
// What a server sends is read only within bounds: its size and how deeply it nests, checked
// before anything is built from it, so a hostile reply can neither exhaust the stack nor the
// memory. Nothing here throws; anything out of bounds or malformed reads as nothing.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace platform::net {

// Far above every reply and message of the room protocol, which are a few hundred bytes.
constexpr std::size_t kMaxServerBytes = 16 * 1024;
constexpr int kMaxServerDepth = 8;

std::optional<nlohmann::json> ParseBoundedJson(std::string_view text);
std::optional<nlohmann::json> ParseBoundedMessagePack(std::string_view bytes);

}  // namespace platform::net
