/*
 * Declares one step for two ways of placing the pointer, chosen by isMarkerPosition.
 */
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "progression/tutorial/steps/AMarkerStep.h"

namespace campfire {

// Shows the pointer at a marker or at a point.
class ShowPointerStep : public AMarkerStep {
public:
    ShowPointerStep(std::string markerType, glm::vec3 pointerPosition, bool isMarkerPosition, bool isPointerRight, bool isPointerUpend,
                    bool isWorld)
        : _markerType(std::move(markerType)),
          _pointerPosition(pointerPosition),
          _isMarkerPosition(isMarkerPosition),
          _isPointerRight(isPointerRight),
          _isPointerUpend(isPointerUpend),
          _isWorld(isWorld) {}
    void Start() override;

private:
    // Used only when _isMarkerPosition is true; _pointerPosition is then ignored, and the other
    // way round.
    std::string _markerType;
    glm::vec3 _pointerPosition;
    // The last three flags are passed on in both cases.
    bool _isMarkerPosition, _isPointerRight, _isPointerUpend, _isWorld;
};

}  // namespace campfire
