/*
 * Reads UTF-8 by byte class: the lead byte gives a character's length, and bytes of the form
 * 10xxxxxx continue it. Only DecodeUtf8 validates; counting and stepping look at the continuation
 * bits alone, so they rely on well-formed text.
 */
#include "platform/Utf8.h"

namespace platform {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::size_t LengthFromLead(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0x80 to 0xBF are continuation bytes, which cannot start a character.
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return lead < 0xF8 ? 4 : 0;
}

}  // namespace

Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The lead byte is read before any bounds check, so `at` must be below the text's size.
  std::size_t length = LengthFromLead(byte(at));
  if (length == 0 || at + length > text.size()) return {};
  if (length == 1) return {byte(at), 1};
  // The mask keeps the lead's payload bits, 0x0F for length 3: E2 82 AC builds up as 0x2, 0x82,
  // 0x20AC.
  char32_t code = byte(at) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(at + i))) return {};
    code = code << 6 | (byte(at + i) & 0x3F);
  }
  // The smallest code point that needs each length: anything below is an overlong form.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kSmallest[length] || surrogate || code > 0x10FFFF) return {};
  return {code, length};
}

std::size_t CountUtf8(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) count += !IsContinuation(static_cast<unsigned char>(c));
  return count;
}

std::size_t PreviousUtf8Start(std::string_view text, std::size_t at) {
  // Steps back before testing, so an `at` of 0 would wrap around.
  do {
    --at;
  } while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at])));
  return at;
}

std::size_t NextUtf8Start(std::string_view text, std::size_t at) {
  do {
    ++at;
  } while (at < text.size() && IsContinuation(static_cast<unsigned char>(text[at])));
  return at;
}

}  // namespace platform
