/*
 * Runs the injected base's creation hook, then measures the children's renderers.
 */
#include "ui/components/MeshObjectView.h"

namespace campfire {

void MeshObjectView::Awake() {
    BaseObjectView::Awake();
    InitBasics();
}

}  // namespace campfire
