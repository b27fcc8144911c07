/*
 * Switches the expedition interface on and off with the model's activity. Start falls back to the
 * canvas on its own object if none was set, then listens for activity changes until OnDestroy.
 */
#include "pickaxe/hud/PickaxeCanvas.h"

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "pickaxe/PickaxeModel.h"

namespace campfire {

void PickaxeCanvas::ReadFields(const engine::ComponentFields& f) {
    f.ReadRef("_canvas", _canvas);
    f.ReadObject("_content", _content);
}

void PickaxeCanvas::Inject(engine::di::Injector& injector) { _pickaxe = injector.TryGet<PickaxeModel>(); }

void PickaxeCanvas::Start() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    if (_pickaxe) _activity = _pickaxe->OnActivityUpdated.Subscribe([this] { Refresh(); });
    // The event reports only later changes, so the first state is set here. Without a model this
    // turns the canvas and content off.
    Refresh();
}

void PickaxeCanvas::OnDestroy() { _activity.Reset(); }

void PickaxeCanvas::Refresh() {
    const bool active = _pickaxe && _pickaxe->IsPickaxeActive();
    if (_canvas) _canvas->SetEnabled(active);
    if (_content) _content->SetActive(active);
}

}  // namespace campfire
