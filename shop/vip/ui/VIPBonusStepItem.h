#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Image;
class SceneObject;
}  // namespace engine

namespace campfire {

// One step of the VIP popup's row of five videos: done or not, and its line's colour.
class VIPBonusStepItem : public engine::Component {
public:
    static void ReadFields(VIPBonusStepItem& c, const engine::ComponentFields& f);

    engine::SceneObject* notCompleted = nullptr;
    engine::SceneObject* completed = nullptr;
    engine::Image* lineImage = nullptr;
    engine::Color notCompletedLineColor = engine::Color::White();
    engine::Color completedLineColor = engine::Color::White();

    void SetState(bool isCompleted);
    bool IsCompleted() const { return _completed; }

private:
    bool _completed = false;
};

}  // namespace campfire
