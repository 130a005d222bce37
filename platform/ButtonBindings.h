#pragma once
// What a button calls: the behaviour of its target node (the button itself when it names none)
// that has its method. Clicks and the check of a screen resolve it alike; a button that would
// do nothing when clicked is a layout fault, found when its screen opens or its template is
// made.
#include <string>

namespace platform {

class App;
class Behaviour;
class Node;

// Null when the target or the method is missing.
Behaviour* ButtonReceiver(const App& app, Node& button);

// Throws LayoutError naming the screen, the button and what it misses.
void CheckButtons(const App& app, Node& root);

}  // namespace platform
