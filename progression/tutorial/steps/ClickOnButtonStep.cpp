/*
 * Points at a marked element, optionally lifting it and shading the rest, and finishes when its
 * click is heard. Start sets this up through WithMarker, OnClick takes it down, and Dispose covers
 * a step left before the click.
 */
#include "progression/tutorial/steps/ClickOnButtonStep.h"

#include "engine/log/Log.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "ui/tutorial/TutorialMarker.h"

namespace campfire {

void ClickOnButtonStep::Start() {
    WithMarker(_markerType, [this](TutorialMarker& marker) {
        _marker = &marker;
        _utils->ShowPointerAt(marker, _isPointerRight, _isPointerUpend, _isWorld);
        if (_needAddCanvas) marker.AddCanvas(false, TutorialMarker::kTutorialSortingOrder);
        if (_needShowShading) _utils->ShowShading(true, false);
        if (!marker.ButtonsHandler())
            engine::log::Warning("TUTORIAL :: the marker [" + _markerType + "] has no button handler: its click is never heard");
        marker.SubscribeOnClickAction([this] { OnClick(); });
    });
}

void ClickOnButtonStep::OnClick() {
    // The marker may have gone with its window by now: only the live one is touched.
    TutorialMarker* marker = _utils->MarkerGet(_markerType) == _marker ? _marker : nullptr;
    if (marker) marker->UnsubscribeOnClickAction();
    _utils->HidePointer();
    if (marker && _needAddCanvas && _removeCanvasByClick) marker->RemoveCanvas(false);
    if (_needShowShading) _utils->HideShading(false);
    // Cleared before FinishStep, so a Dispose that follows finds no marker here and leaves in
    // place a canvas kept with _removeCanvasByClick false.
    _marker = nullptr;
    FinishStep();
}

void ClickOnButtonStep::Dispose() {
    AMarkerStep::Dispose();
    TutorialMarker* marker = _marker && _utils->MarkerGet(_markerType) == _marker ? _marker : nullptr;
    // Null also when the click was already handled or no marker was ever supplied.
    if (!marker) return;
    marker->UnsubscribeOnClickAction();
    if (_needAddCanvas) marker->RemoveCanvas(false);
    _marker = nullptr;
}

}  // namespace campfire
