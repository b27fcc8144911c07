/*
 * Runs the base object's creation hook, then measures the children's renderers.
 */
#include "ui/components/MeshObject.h"

namespace campfire {

void MeshObject::Awake() {
    BaseObject::Awake();
    InitBasics();
}

}  // namespace campfire
