#pragma once

#include <functional>

#include "engine/routines/Routine.h"

namespace engine {
class CanvasGroup;
class Label;
class Transform;
}  // namespace engine

namespace campfire {

// One pooled floating label and the pop animation it is playing.
struct DamageLabel {
    engine::Transform* Transform = nullptr;
    engine::Label* Text = nullptr;
    engine::CanvasGroup* CanvasGrp = nullptr;
    engine::RoutineHandle Routine;
    std::function<void()> Callback;
};

}  // namespace campfire
