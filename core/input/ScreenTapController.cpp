/*
 * Loads the configured template on each tap, places an instance under this controller at the given
 * position and hands it to a routine that destroys it after kLifetime. The overload without a
 * position uses the input service's last screen position, so it does nothing before Inject has
 * run.
 */
#include "core/input/ScreenTapController.h"

#include "core/input/InputService.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {
namespace {

engine::Routine RemoveLater(engine::SceneObject* effect) {
    // The raw pointer is held across the wait, so nothing else may destroy the effect meanwhile.
    co_await engine::WaitRealtime{static_cast<float>(ScreenTapController::kLifetime)};
    effect->Destroy();
}

}  // namespace

void ScreenTapController::Inject(engine::di::Injector& injector) { _inputService = &injector.Get<InputService>(); }

void ScreenTapController::Tap(glm::vec2 position) {
    if (_tapAnim.empty()) return;
    auto& runtime = GetRuntime();
    auto tmpl = runtime.GetAssets().LoadTemplate("SystemPrefabs", _tapAnim);
    if (!tmpl) {
        // One warning per controller; the load itself is still tried on every tap.
        if (!_missingReported) engine::log::Warning("INPUT :: no tap effect template \"" + _tapAnim + "\"; taps show nothing");
        _missingReported = true;
        return;
    }
    engine::SceneObject* effect = engine::TemplateLoader::Instantiate(runtime, *tmpl, &Object(), nullptr);
    if (!effect) return;
    effect->GetTransform().SetLocalPosition({position.x, position.y, 0.f});
    // The effect goes with this controller: a routine of the controller removes it.
    StartRoutine(RemoveLater(effect));
}

void ScreenTapController::Tap() {
    if (_inputService) Tap(_inputService->LastScreenPosition());
}

}  // namespace campfire
