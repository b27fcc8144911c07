#pragma once

namespace engine {
class Image;
}

namespace campfire {

class ImageUtils {
public:
    // Sizes the image's rectangle to its sprite's whole texture. Texture pixels are the sprite's
    // density per canvas pixel (sprites are painted above the reference size), so the texture
    // shows pixel for pixel. A missing image or sprite is logged and nothing changes.
    static void SetSizeFromSprite(engine::Image* image);
};

}  // namespace campfire
