/*
 * Waits for the animation trigger's exit event, then covers the screen, shows the hand-over text
 * and, after a delay, dispatches GetOutOfCutsceneSignal. Start prepares the hidden state and
 * subscribes; OnExit does the visible part at once and leaves the delayed dispatch to a routine.
 * The scene references are optional, but without a trigger the hand-over never begins.
 */
#include "progression/cutscene/StartCutsceneManager.h"

#include "core/signals/LifecycleSignals.h"
#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"
#include "ui/tweens/TweenExtensions.h"
#include "units/animation/AnimationsTrigger.h"

namespace campfire {

void StartCutsceneManager::ReadFields(StartCutsceneManager& c, const engine::ComponentFields& f) {
    f.ReadRef("_trigger", c._trigger);
    f.ReadRef("_uiTransition", c._uiTransition);
    f.ReadRef("_label", c._label);
    f.ReadRef("_typeWriter", c._typeWriter);
}

void StartCutsceneManager::Inject(engine::di::Injector& injector) { _getOut = &injector.Get<GetOutOfCutsceneSignal>(); }

void StartCutsceneManager::Start() {
    if (_label) _label->Object().SetActive(false);
    // Clear at first so the cutscene stays visible; OnExit fades it to 1.
    if (_uiTransition) _uiTransition->alpha = 0.f;
    if (_trigger) {
        _exitToken.Reset();
        _exitToken = _trigger->OnExitState.Subscribe([this](eAnimationTrigger) { OnExit(); });
    }
}

void StartCutsceneManager::OnDestroy() {
    // The trigger lives on this scene's objects and goes with them.
}

void StartCutsceneManager::OnExit() {
    if (_handedOver) return;
    // Set before anything else, so a further exit event can't start a second routine and dispatch
    // twice.
    _handedOver = true;
    if (_uiTransition) TweenExtensions::DoSetAlpha(*_uiTransition, 1.f, 0.15f);
    if (_label) {
        _label->text = kHandOverText;
        _label->Object().SetActive(true);
    }
    if (_typeWriter) _typeWriter->Play();
    StartRoutine([this] { return HandOver(); });
}

engine::Routine StartCutsceneManager::HandOver() {
    // The fade takes 0.15 s of these 1.5 s, which leaves about 1.35 s at full cover.
    co_await engine::WaitSeconds{kHandOverDelay};
    if (_getOut) _getOut->Dispatch();
}

}  // namespace campfire
