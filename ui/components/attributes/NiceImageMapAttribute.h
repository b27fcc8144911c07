#pragma once

namespace campfire {

// Shows a key-to-image table as a grid in the editor's inspector. Data for the editor tooling only: the game never reads it.
struct NiceImageMapAttribute {
};

}  // namespace campfire
