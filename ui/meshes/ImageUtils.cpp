/*
 * Resizes a UI image's rectangle from the dimensions of the atlas behind its current sprite, after
 * checking that everything needed is there.
 */
#include "ui/meshes/ImageUtils.h"

#include <glm/vec2.hpp>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace campfire {

void ImageUtils::SetSizeFromSprite(engine::Image* image) {
    // The active sprite is looked up among the UI screen's sprites; a null image falls through to
    // the error below.
    const engine::render::Sprite* sprite = image ? image->ActiveSprite(image->GetRuntime().UiEvents().Screen().sprites) : nullptr;
    auto* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    if (!sprite || !sprite->atlas || !rect) {
        engine::log::Error("Error setting size from sprite: Image or Sprite is null.");
        return;
    }
    const float density = sprite->Density();
    // A 512x256 atlas at density 2 gives a 256x128 rectangle.
    rect->sizeDelta = glm::vec2{static_cast<float>(sprite->atlas->Width()), static_cast<float>(sprite->atlas->Height())} / density;
}

}  // namespace campfire
