#pragma once

#include <string>
#include <vector>

#include "base/enums/eTutorials.h"

namespace campfire {
class TutorialMarker;
}

namespace campfire::testing {

class TestGame;

// Plays the running tutorial as a player would: each dialog closed with two taps (the first
// shows the whole text, the second closes it), each click step's marker tapped where its hand
// points, through the real hit test; a loot box it meets tapped open card by card and closed.
// Everything else is left to the frames.
class TutorialDriver {
public:
    struct Result {
        bool completed = false;
        // 1-based, as the script's table counts; the step it stopped on when not completed.
        int stoppedAtStep = 0;
        std::string stoppedOn;
        // Whether a click step it stopped on had its marker, and the hand shown.
        bool markerThere = false, handShown = false;
        // Frames with the tutorial running while the saves were free.
        int framesWithSavesFree = 0;
        // Steps a click step had to wait for (their marker came late); empty for a smooth run.
        std::vector<std::string> taps;
    };

    TutorialDriver(TestGame& game, eTutorials tutorial) : _game(game), _tutorial(tutorial) {}

    // Runs until the tutorial completes, or until one step has not moved for `stallSeconds` of
    // frames (real time: a paused game still counts), or until step `untilStep` has begun.
    Result Run(double stallSeconds = 12.0, int untilStep = 0);

    // The analytics step indices reported for this tutorial, in order, from the data folder.
    std::vector<int> AnalyticsSteps() const;

private:
    void TapMarker(TutorialMarker& marker);
    // One player's tap on an open loot-box window when it takes one; false when it waits.
    bool PlayLootBox();

    TestGame& _game;
    eTutorials _tutorial;
};

}  // namespace campfire::testing
