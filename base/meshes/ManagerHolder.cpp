#include "base/meshes/ManagerHolder.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace campfire {
namespace {

// Which object is the holder, per runtime.
struct HolderSlot {
    engine::SceneObject* object = nullptr;
};

bool StillThere(const engine::SceneManager& scenes, const engine::SceneObject* object) {
    if (!object) return false;
    for (engine::Scene* scene : scenes.AllScenes())
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (&scene->Root(i) == object) return !object->IsDestroyed();
    return false;
}

}  // namespace

engine::Transform& ManagerHolder::Holder(engine::Runtime& runtime) {
    auto& root = runtime.Injection();
    // Made on first use and kept by the process root: absent only before that.
    auto* slot = root.TryGet<HolderSlot>();
    if (!slot) {
        auto owned = std::make_shared<HolderSlot>();
        slot = owned.get();
        root.BindValue<HolderSlot>(*slot, std::move(owned));
    }
    if (!StillThere(runtime.Scenes(), slot->object)) {
        slot->object = &runtime.Scenes().CreateObject("System Managers");
        slot->object->SetSiblingIndex(0);
    }
    return slot->object->GetTransform();
}

}  // namespace campfire
