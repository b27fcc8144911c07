#pragma once

#include "engine/core/Subscription.h"
#include "ui/components/BaseObjectView.h"

namespace engine {
class Canvas;
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class PickaxeModel;

// The expedition's interface: on exactly while the expedition is. A canvas inside the island's
// HUD draws as part of it, so its content object is switched with it.
class PickaxeCanvas : public BaseObjectView {
public:
    engine::Canvas* _canvas = nullptr;
    engine::SceneObject* _content = nullptr;

    void ReadFields(const engine::ComponentFields& fields);

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    PickaxeModel* _pickaxe = nullptr;
    engine::Subscription _activity;
};

}  // namespace campfire
