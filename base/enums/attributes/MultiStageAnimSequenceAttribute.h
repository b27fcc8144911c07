#pragma once

namespace campfire {

// Marks an animation member as a multi-stage sequence with a pause after its last stage.
struct MultiStageAnimSequenceAttribute {
    float EndDelay = 0.f;
};

}  // namespace campfire
