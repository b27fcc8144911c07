#pragma once

#include <functional>

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class RectTransform;
}  // namespace engine

namespace campfire {

// A banner that slides in from the top, stays a moment and slides out. Nothing shows it yet.
class SlimesNotification : public engine::Component {
public:
    static void ReadFields(SlimesNotification& c, const engine::ComponentFields& f);

    engine::RectTransform* _holder = nullptr;
    float _hiddenPosition = 300.f;
    float _hideDelay = 2.f;
    float _hideTime = 0.5f;

    void Setup(std::function<void()> onComplete);

private:
    engine::Routine Show(std::function<void()> onComplete);

    engine::RoutineHandle _routine;
};

}  // namespace campfire
