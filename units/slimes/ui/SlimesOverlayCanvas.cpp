/*
 * Ties the alpha of the goop group to the slimes model's debuff: set outright at the start, then
 * faded over kFadeTime on each change the model reports. Start reads the model unchecked, so
 * Inject has to run before it.
 */
#include "units/slimes/ui/SlimesOverlayCanvas.h"

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/tweens/TweenExtensions.h"
#include "units/slimes/MapSlimesModel.h"

namespace campfire {

void SlimesOverlayCanvas::ReadFields(SlimesOverlayCanvas& c, const engine::ComponentFields& f) {
    f.ReadRef("_slimesGoopGroup", c._slimesGoopGroup);
}

void SlimesOverlayCanvas::Inject(engine::di::Injector& injector) { _slimes = &injector.Get<MapSlimesModel>(); }

void SlimesOverlayCanvas::Start() {
    if (!_slimesGoopGroup) return;
    _slimesGoopGroup->alpha = _slimes->IsDebuffActive() ? 1.f : 0.f;
    _debuff = _slimes->OnDebuffStatusChanged.Subscribe([this] {
        TweenExtensions::DoSetAlpha(*_slimesGoopGroup, _slimes->IsDebuffActive() ? 1.f : 0.f, kFadeTime);
    });
}

// The callback captures this, so the subscription must not outlive the component.
void SlimesOverlayCanvas::OnDestroy() { _debuff.Reset(); }

}  // namespace campfire
