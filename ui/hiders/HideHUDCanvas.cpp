/*
 * Switches a set of canvas groups on and off from two sources, a signal and the tutorial events.
 * Inject fetches both, OnEnable subscribes and OnDisable lets go, so a disabled component reacts
 * to neither. Both sources end in ShowHUDItems, where the latest call wins: a true signal during a
 * tutorial brings the canvases back.
 */
#include "ui/hiders/HideHUDCanvas.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "core/tutorial/ITutorialProgress.h"
#include "ui/hiders/ShowHUDItemsSignal.h"

namespace campfire {

void HideHUDCanvas::Inject(engine::di::Injector& injector) {
    _signal = &injector.Get<ShowHUDItemsSignal>();
    _tutorials = &injector.Get<ITutorialProgress>();
}

void HideHUDCanvas::OnEnable() {
    // The token check keeps a repeated OnEnable from adding a second listener.
    if (_signal && !_listener) _listener = _signal->AddListener([this](bool show) { ShowHUDItems(show); });
    if (_tutorials && !_started) {
        _started = _tutorials->OnTutorialStarted.Subscribe([this](eTutorials t) { OnTutorialStarted(t); });
        _completed = _tutorials->OnTutorialCompleted.Subscribe([this](eTutorials t) { OnTutorialCompleted(t); });
    }
}

void HideHUDCanvas::OnDisable() {
    _listener.Reset();
    if (_tutorials && _started) {
        _started.Reset();
        _completed.Reset();
    }
}

void HideHUDCanvas::ShowHUDItems(bool show) {
    for (auto* group : _hudCanvases) {
        if (!group) continue;
        // Input flags change along with alpha, so a transparent canvas does not go on taking
        // clicks.
        group->alpha = show ? 1.f : 0.f;
        group->interactable = show;
        group->blocksRaycasts = show;
    }
}

bool HideHUDCanvas::IsException(eTutorials type) const {
    return std::find(tutorialExceptions.begin(), tutorialExceptions.end(), type) != tutorialExceptions.end();
}

void HideHUDCanvas::OnTutorialStarted(eTutorials type) {
    // An excepted tutorial changes nothing at either end, so canvases hidden earlier stay hidden
    // through it.
    if (!IsException(type)) ShowHUDItems(false);
}

void HideHUDCanvas::OnTutorialCompleted(eTutorials type) {
    if (!IsException(type)) ShowHUDItems(true);
}

}  // namespace campfire
