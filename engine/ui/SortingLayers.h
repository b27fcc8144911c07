#pragma once

#include <string_view>

namespace engine {

// The named sorting layers a canvas may draw on (Canvas::sortingLayer); a higher layer draws,
// and takes touches, above every canvas of a lower one in the same render mode.
class SortingLayers {
public:
    static constexpr int kDefault = 0;
    // Elements a tutorial lifts above its shading and dialogs' overlay.
    static constexpr int kCameraUiOverlay = 1;

    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name) {
        if (name == "Default") return kDefault;
        if (name == "CameraUI_Overlay") return kCameraUiOverlay;
        return -1;
    }
};

}  // namespace engine
