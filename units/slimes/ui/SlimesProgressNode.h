#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

// One wave of the chest cycle in the slimes info popup: pending or finished.
class SlimesProgressNode : public engine::Component {
public:
    static void ReadFields(SlimesProgressNode& c, const engine::ComponentFields& f);

    engine::SceneObject* _activeState = nullptr;
    engine::SceneObject* _completedState = nullptr;
    engine::SceneObject* _activeBridge = nullptr;
    engine::SceneObject* _completedBridge = nullptr;

    void SetCompleted(bool isCompleted);
    bool IsCompleted() const { return _completed; }

private:
    bool _completed = false;
};

}  // namespace campfire
