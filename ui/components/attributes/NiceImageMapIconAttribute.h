#pragma once

namespace campfire {

// Marks the picture field of an asset set for the editor's image grid. Data for the editor tooling only: the game never reads it.
struct NiceImageMapIconAttribute {
    bool IsObject = false;
};

}  // namespace campfire
