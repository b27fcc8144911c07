/*
 * Steps a UI image through sprite names by handing the base animator's frames to its target.
 */
#include "ui/components/ImageAnimatorComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace campfire {

void ImageAnimatorComponent::OnEnable() {
    // A target that was set is kept; it must be found before the base starts the routine.
    if (!Target) Target = GetComponent<engine::Image>();
    SpriteFrameAnimator::OnEnable();
}

void ImageAnimatorComponent::ShowFrame(const std::string& sprite) {
    if (Target) Target->sprite = sprite;
}

}  // namespace campfire
