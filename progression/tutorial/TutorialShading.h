#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace campfire {

// A darkening over the whole screen (or its bottom part) that fades on real time, so a paused
// game still sees it come and go.
class TutorialShading : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.15f;
    static constexpr float kTranslucentAlpha = 0.8f;

    engine::Image* _image = nullptr;    // the darkening
    engine::Image* _raycast = nullptr;  // catches touches while interacting (may be the same image)

    // Nothing when already shown: the first show's opacity stands.
    void Show(bool isOpaque);
    void Hide(bool instantly);
    // True: touches stop at the shading.
    void SetInteract(bool value);
    bool IsShown() const { return _isActive; }

protected:
    void OnDestroy() override;

private:
    void StopFades();
    void SetAlpha(float alpha);

    bool _isActive = false;
};

}  // namespace campfire
