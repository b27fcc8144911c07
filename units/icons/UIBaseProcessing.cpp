/*
 * Drives a fill image and its tint on top of UIIcon's show and hide machinery. Showing restores
 * the base colour and turns the zoom scaling on, and hiding turns it off once UIIcon reports the
 * widget hidden.
 */
#include "units/icons/UIBaseProcessing.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "world/camera/CameraZoomScale.h"

namespace campfire {

void UIBaseProcessing::ReadFields(UIBaseProcessing& c, const engine::ComponentFields& f) { ReadProcessingFields(c, f); }

// Kept apart from ReadFields so that a derived bar can load these fields along with its own;
// _speedUpColor is loaded here but applied by UISpeedUpProcessing.
void UIBaseProcessing::ReadProcessingFields(UIBaseProcessing& c, const engine::ComponentFields& f) {
    ReadIconFields(c, f);
    f.ReadRef("_zoomScale", c._zoomScale);
    f.ReadRef("_progress", c._progress);
    f.ReadObject("_progressTransform", c._progressObject);
    f.ReadRef("_progressImage", c._progressImage);
    f.Read("_baseColor", c._baseColor);
    f.Read("_speedUpColor", c._speedUpColor);
}

void UIBaseProcessing::Awake() {
    UIIcon::Awake();
    if (_progressObject) _progressTransform = &_progressObject->GetTransform();
}

void UIBaseProcessing::SetProgress(float progress) {
    // Out-of-range progress is cut to the nearest end: 1.3 fills to 1 and -0.2 to 0.
    if (_progress) _progress->fillAmount = std::clamp(progress, 0.f, 1.f);
}

float UIBaseProcessing::Progress() const { return _progress ? _progress->fillAmount : 0.f; }

void UIBaseProcessing::OnShowed() {
    UIIcon::OnShowed();
    if (_progressImage) _progressImage->color = _baseColor;
    if (_zoomScale) _zoomScale->SetEnabled(true);
}

void UIBaseProcessing::OnHidden() {
    UIIcon::OnHidden();
    if (_zoomScale) _zoomScale->SetEnabled(false);
}

}  // namespace campfire
