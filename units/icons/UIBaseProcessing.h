#pragma once

#include "engine/math/Color.h"
#include "units/icons/UIIcon.h"

namespace campfire {

class CameraZoomScale;

// A unit's progress bar: a fill, a colour for its state, and a size kept under camera zoom while
// it shows.
class UIBaseProcessing : public UIIcon {
public:
    static void ReadFields(UIBaseProcessing& c, const engine::ComponentFields& f);

    // Fill = progress within 0 ... 1.
    virtual void SetProgress(float progress);
    float Progress() const;

    CameraZoomScale* _zoomScale = nullptr;
    engine::Image* _progress = nullptr;
    engine::Transform* _progressTransform = nullptr;
    engine::Image* _progressImage = nullptr;
    engine::Color _baseColor = engine::Color::White();
    engine::Color _speedUpColor = engine::Color::White();

protected:
    void Awake() override;
    void OnHidden() override;
    void OnShowed() override;
    static void ReadProcessingFields(UIBaseProcessing& c, const engine::ComponentFields& f);

private:
    engine::SceneObject* _progressObject = nullptr;
};

}  // namespace campfire
