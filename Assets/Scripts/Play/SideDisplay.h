#pragma once
// The two sides as both screens with a board show them in their top corners: the turn sign and
// the countdown mask beside the side to act, whose name is bright while the other's is grey,
// each side's stone picture, and the stones each has left to place.
#include <string>
#include <vector>

#include "Computer/BoardQuestions.h"

namespace platform {
class Node;
}  // namespace platform

namespace morris {

// The mask and the sign go to the acting side's top corner, at the inset and height the layout
// gives them.
void ShowSideToAct(bool pMeTurn, platform::Node& mask, platform::Node& sign, platform::Node& meName,
                   platform::Node& opponentName);

// Two players on one device: the *me* side is "Blue", the other "Red".
void ShowTwoPlayerNames(platform::Node& meName, platform::Node& opponentName);

// Against the computer the other side is named "Computer".
void ShowComputerName(platform::Node& opponentName);

// The two sides' stone images show the pictures of their colours; picture c - 1 is colour c.
void ShowSideColors(platform::Node& meImage, platform::Node& opponentImage,
                    const std::vector<std::string>& pictures, byte meColor, byte opponentColor);

// Hidden once the side has placed all its stones, else the number it has left.
void ShowStonesLeft(platform::Node& counter, int placed);

}  // namespace morris
