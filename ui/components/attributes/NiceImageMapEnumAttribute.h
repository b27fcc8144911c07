#pragma once

namespace campfire {

// Marks the key field of an asset set for the editor's image grid. Data for the editor tooling only: the game never reads it.
struct NiceImageMapEnumAttribute {
};

}  // namespace campfire
