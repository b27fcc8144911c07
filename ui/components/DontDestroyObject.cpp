/*
 * Detaches the object from its parent first, then registers it to survive scene loads.
 */
#include "ui/components/DontDestroyObject.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace campfire {

void DontDestroyObject::Awake() {
    Object().SetParent(nullptr, true);
    GetRuntime().Scenes().DontDestroyOnLoad(Object());
}

}  // namespace campfire
