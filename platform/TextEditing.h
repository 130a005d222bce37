#pragma once
// What typing and backspace do to an input field: characters go in at the cursor up to the
// field's length, counted in characters; control characters, line breaks and bytes that are
// not UTF-8 are left out, so the field always holds one line of well-formed text.
#include <string_view>

#include "platform/Node.h"

namespace platform {

void TypeInto(InputField& field, std::string_view typed);
// Removes the character before the cursor, if there is one.
void EraseBeforeCursor(InputField& field);

}  // namespace platform
