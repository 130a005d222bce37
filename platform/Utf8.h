#pragma once
// Walking UTF-8 text one character (code point) at a time. Typed text comes from outside the
// game, so every sequence is checked: overlong forms, surrogates and values past U+10FFFF are
// not characters.
#include <cstddef>
#include <string_view>

namespace platform {

struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 0;  // bytes; 0 when the bytes at that place are not a character
};

Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

// Characters in well-formed text.
std::size_t CountUtf8(std::string_view text);

// Where the character before `at` starts (`at` stands on a character boundary, above 0).
std::size_t PreviousUtf8Start(std::string_view text, std::size_t at);

// Where the character starting at `at` ends.
std::size_t NextUtf8Start(std::string_view text, std::size_t at);

}  // namespace platform
