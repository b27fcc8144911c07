#include "engine/di/View.h"

#include "engine/core/Runtime.h"
#include "engine/di/ContextRoot.h"
#include "engine/di/ProcessRoot.h"
#include "engine/scene/SceneObject.h"

namespace engine::di {

void View::Awake() {
    _injector = &GetRuntime().Injection();
    for (SceneObject* o = &Object(); o; o = o->Parent()) {
        auto* root = o->GetComponent<ContextRootBase>();
        if (root && root->GetContext()) {
            _injector = root->GetContext();
            break;
        }
    }
    Inject(*_injector);
}

}  // namespace engine::di
