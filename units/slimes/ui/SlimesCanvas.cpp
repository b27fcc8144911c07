/*
 * Hides the slimes canvas while the pickaxe activity is on and shows it again afterwards. Start
 * applies the current state, then the subscription passes each change to Refresh until OnDestroy
 * drops it.
 */
#include "units/slimes/ui/SlimesCanvas.h"

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/hud/IPickaxeActivity.h"

namespace campfire {

void SlimesCanvas::ReadFields(SlimesCanvas& c, const engine::ComponentFields& f) { f.ReadRef("_canvas", c._canvas); }

void SlimesCanvas::Inject(engine::di::Injector& injector) {
    _pickaxe = injector.TryGet<IPickaxeActivity>();  // bound by the pickaxe, above units; none: never hidden
}

void SlimesCanvas::Start() {
    // The subscription reports changes, so the state at start is read separately. Without a
    // pickaxe service this shows the canvas.
    Refresh(_pickaxe && _pickaxe->IsPickaxeActive());
    if (_pickaxe) _activity = _pickaxe->SubscribePickaxeActivity([this](bool active) { Refresh(active); });
}

void SlimesCanvas::OnDestroy() { _activity.Reset(); }

void SlimesCanvas::Refresh(bool pickaxeActive) {
    if (!_canvas) return;
    _canvas->alpha = pickaxeActive ? 0.f : 1.f;
    // Turned off together with the alpha, so the invisible group does not catch touches meant for
    // what is under it.
    _canvas->blocksRaycasts = !pickaxeActive;
}

}  // namespace campfire
