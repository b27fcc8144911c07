#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/harness/TestGame.h"

namespace campfire::testing {

// Kills the game at every rename of a change's saves in turn (the shim: SIGKILL in the file
// store's rename hook at the n-th rename after the change began), then boots again on what the
// kill left and reads the state. Each restart must show the state before the change or the one
// after it, never a mix.
struct SaveKillSweep {
    // Prepared folders under tests/data the seed starts from.
    std::vector<std::string> preparedData;
    // Run in the seed's game before it quits (stock to sell, coins to spend); may be empty.
    std::function<void(TestGame&)> prepare;
    // Run in the killed copy once the start's own writes are down: makes the change and whatever
    // writes it (a quit, or game time). False when the change could not be made.
    std::function<bool(TestGame&)> change;
    // What must be whole: read after a restart.
    std::function<std::string(TestGame&)> state;
    // Island boot (the camera and its scene) for changes that need the map.
    bool onTheIsland = false;
};

struct SaveKillCounts {
    int trials = 0;  // restarts after a kill
    int before = 0;
    int after = 0;
    int mixed = 0;
    std::string beforeState, afterState;
    std::vector<std::string> mixes;
};

// Runs the sweep under `scratch` (a test's scratch folder). A trial that fails to boot or make
// its change fails the test.
SaveKillCounts RunSaveKillSweep(const SaveKillSweep& sweep, const std::filesystem::path& scratch, int maxRenames = 80);

}  // namespace campfire::testing
