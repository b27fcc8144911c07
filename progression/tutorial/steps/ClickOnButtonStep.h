#pragma once

#include <string>

#include "progression/tutorial/steps/AMarkerStep.h"

namespace campfire {

// Points at the marked element and waits for it to be clicked; the click also does what it
// always does. With `needAddCanvas` the element is lifted above the shading and stays
// tappable there; with `needShowShading` the rest of the screen darkens and takes no taps.
class ClickOnButtonStep : public AMarkerStep {
public:
    ClickOnButtonStep(std::string markerType, bool needAddCanvas, bool needShowShading, bool isPointerRight, bool isPointerUpend,
                      bool removeCanvasByClick, bool isWorld)
        : _markerType(std::move(markerType)),
          _needAddCanvas(needAddCanvas),
          _needShowShading(needShowShading),
          _isPointerRight(isPointerRight),
          _isPointerUpend(isPointerUpend),
          _removeCanvasByClick(removeCanvasByClick),
          _isWorld(isWorld) {}
    void Start() override;
    void Dispose() override;
    const std::string& MarkerType() const { return _markerType; }
    bool IsWorld() const { return _isWorld; }

private:
    void OnClick();

    std::string _markerType;
    bool _needAddCanvas, _needShowShading, _isPointerRight, _isPointerUpend, _removeCanvasByClick, _isWorld;
    TutorialMarker* _marker = nullptr;
};

}  // namespace campfire
