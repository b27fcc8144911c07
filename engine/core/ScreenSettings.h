#pragma once

namespace engine {

// What the game asks of the device's screen; the window backend honours it.
struct ScreenSettings {
    bool neverSleep = false;  // keep the screen from dimming or locking while the game runs
};

}  // namespace engine
