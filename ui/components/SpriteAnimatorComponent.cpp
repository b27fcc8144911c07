/*
 * Steps the image on the component's own object through sprite names supplied by the base
 * animator.
 */
#include "ui/components/SpriteAnimatorComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace campfire {

void SpriteAnimatorComponent::OnEnable() {
    // Looked up before the base starts the routine that shows frames.
    sRenderer = GetComponent<engine::Image>();
    SpriteFrameAnimator::OnEnable();
}

void SpriteAnimatorComponent::ShowFrame(const std::string& sprite) {
    if (sRenderer) sRenderer->sprite = sprite;
}

}  // namespace campfire
