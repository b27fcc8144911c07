#pragma once

#include <string>

namespace campfire {
class ATutorialStep;
class TutorialMarker;
}  // namespace campfire

namespace campfire::testing {

class TestGame;

// Where a player's finger goes for a tutorial's hand: a widget through the UI event system, a
// figure on the map through the camera's ray.
class TutorialMarkerTap {
public:
    static void Tap(TestGame& game, TutorialMarker& marker);
    // A step as a failure names it: the marker a click step waits for, else the step's class.
    static std::string Describe(ATutorialStep* step);
};

}  // namespace campfire::testing
