#pragma once

#include <functional>

namespace engine {
class Image;
class Runtime;
}  // namespace engine

namespace campfire {

// The fades of a canvas's shared shading: the image's alpha from one value to another, then
// (when asked) the shading deactivated and `onFaded` run. A duration of 0 sets the value at once.
class ShadingFade {
public:
    static void Run(engine::Runtime& runtime, engine::Image& shading, float from, float to, float duration, bool deactivateAfter,
                    bool unscaled, std::function<void()> onFaded = {});
    static void Stop(engine::Runtime& runtime, engine::Image& shading);
    static bool IsActive(const engine::Image& shading);
};

}  // namespace campfire
