/*
 * Edits an input field's text and byte cursor together: typed bytes are filtered into one piece
 * and inserted whole, and backspace removes one whole code point.
 */
#include "platform/TextEditing.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace platform {

namespace {

// C0 controls (line breaks and tabs among them), DEL and the C1 controls.
bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

}  // namespace

void TypeInto(InputField& field, std::string_view typed) {
  std::size_t count = CountUtf8(field.text);
  // A negative maxLength counts as zero; cast directly, it would become a huge room.
  std::size_t room = std::size_t(std::max(field.maxLength, 0));
  std::string kept;
  for (std::size_t at = 0; at < typed.size() && count < room;) {
    Utf8Char c = DecodeUtf8(typed, at);
    if (c.length == 0) {
      // A single byte is skipped, so a valid character right after a bad byte is still found.
      ++at;
      continue;
    }
    if (!IsControl(c.code)) {
      kept.append(typed.substr(at, c.length));
      ++count;
    }
    at += c.length;
  }
  // The cursor is a byte offset, and insert throws if it lies past the end.
  field.cursor = std::min(field.cursor, field.text.size());
  field.text.insert(field.cursor, kept);
  field.cursor += kept.size();
}

void EraseBeforeCursor(InputField& field) {
  field.cursor = std::min(field.cursor, field.text.size());
  if (field.cursor == 0) return;
  std::size_t start = PreviousUtf8Start(field.text, field.cursor);
  field.text.erase(start, field.cursor - start);
  field.cursor = start;
}

}  // namespace platform
