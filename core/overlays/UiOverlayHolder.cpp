/*
 * Instantiates overlay templates under the linked rect transform's object or, with none linked,
 * under the component's own object.
 */
#include "core/overlays/UiOverlayHolder.h"

#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace campfire {

engine::SceneObject* UiOverlayHolder::Holder() const { return _holder ? &_holder->Object() : &Object(); }

engine::SceneObject* UiOverlayHolder::SpawnObject(const engine::Template& objectTemplate) {
    engine::SceneObject* o = engine::TemplateLoader::Instantiate(GetRuntime(), objectTemplate, Holder(), nullptr);
    // Only logged, not thrown: the null goes back to the caller, who must check it.
    if (!o) engine::log::Error("OVERLAY :: could not spawn [" + objectTemplate.Name() + "]");
    return o;
}

}  // namespace campfire
