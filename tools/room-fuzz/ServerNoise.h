#pragma once
// What a broken or hostile room server might send: the protocol's own replies and frames, whole
// or mutated (bytes flipped, cut, repeated, fields of the wrong type, nesting without end), and
// bytes of no shape at all.
#include <string>

#include "Dice.h"

namespace fuzz {

std::string MatchmakingReply(Dice& dice);
std::string SeatFrame(Dice& dice);
std::string RoomFrame(Dice& dice);

}  // namespace fuzz
