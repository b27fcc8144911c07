/*
 * Ties a scene object to a tutorial name and applies the temporary changes a step makes to it.
 * Inject registers the marker, Init names or renames it, and OnDestroy takes it out of the
 * registry. Click and interaction calls pass through to the handler on the same object and do
 * nothing when there is none. Canvas and layer changes are remembered in fields so that they can
 * be undone later.
 */
#include "ui/tutorial/TutorialMarker.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SortingLayers.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "ui/tutorial/TutorialMarkerRegistry.h"

namespace campfire {

void TutorialMarker::Inject(engine::di::Injector& injector) {
    // Register also sets _registry on the marker, which is what lets Init and OnDestroy reach the
    // registry later.
    if (auto* registry = injector.TryGet<TutorialMarkerRegistry>()) registry->Register(*this);
}

void TutorialMarker::OnDestroy() {
    if (_registry) _registry->Unregister(*this);
}

void TutorialMarker::Init(const std::string& marker) {
    if (marker == _marker) return;
    // The registry files markers by name, so it needs the old name to find the entry. Before
    // registration _registry is null and only the name is stored; Inject then registers the marker
    // under it.
    const std::string previous = std::move(_marker);
    _marker = marker;
    if (_registry) _registry->Renamed(*this, previous);
}

void TutorialMarker::Trigger() { _markerTrigger.Raise(); }

engine::Transform& TutorialMarker::PointerTransform() const {
    return _pointerTransform ? *_pointerTransform : Object().GetTransform();
}

TutorialButtonsHandler* TutorialMarker::ButtonsHandler() const {
    // Looked up once; a handler added later (run-time tagging adds it first) is found then.
    if (!_buttonsHandler) _buttonsHandler = Object().GetComponent<TutorialButtonsHandler>();
    return _buttonsHandler;
}

void TutorialMarker::SubscribeOnClickAction(std::function<void()> callback) {
    if (auto* handler = ButtonsHandler()) handler->SubscribeOnClickAction(std::move(callback));
}

void TutorialMarker::UnsubscribeOnClickAction() {
    if (auto* handler = ButtonsHandler()) handler->UnsubscribeOnClickAction();
}

void TutorialMarker::AddCanvas(bool withoutRaycaster, int sortingOrder) {
    auto* own = Object().GetComponent<engine::Canvas>();
    if (own && own != _addedCanvas) return;
    // An element that is already lifted keeps its current sorting order; the new one is not
    // applied until RemoveCanvas has run.
    if (_addedCanvas && _addedCanvas->Enabled()) return;
    if (!_addedCanvas) _addedCanvas = &Object().AddComponent<engine::Canvas>();
    _addedCanvas->overrideSorting = true;
    _addedCanvas->sortOrder = sortingOrder;
    _addedCanvas->sortingLayer = engine::SortingLayers::kCameraUiOverlay;
    _addedCanvas->SetEnabled(true);
    if (withoutRaycaster) return;
    // A raycaster the element already had is used as it is and not stored in _addedRaycaster, so
    // RemoveCanvas will not switch it off.
    if (!_addedRaycaster && !Object().GetComponent<engine::GraphicRaycaster>())
        _addedRaycaster = &Object().AddComponent<engine::GraphicRaycaster>();
    if (_addedRaycaster) _addedRaycaster->SetEnabled(true);
}

void TutorialMarker::RemoveCanvas(bool withoutRaycaster) {
    // Components stay on their object: what was added is switched off.
    if (!withoutRaycaster && _addedRaycaster) _addedRaycaster->SetEnabled(false);
    if (_addedCanvas) _addedCanvas->SetEnabled(false);
}

bool TutorialMarker::IsLifted() const { return _addedCanvas && _addedCanvas->Enabled(); }

void TutorialMarker::SetTutorialLayer(const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    // A negative index means the name is unknown. Returning here leaves _layerChanged alone, so a
    // later reset does not apply a layer that was never saved.
    if (layer < 0) {
        engine::log::Warning("TUTORIAL :: no layer named [" + layerName + "]; the marker [" + _marker + "] keeps its layer");
        return;
    }
    _defaultLayer = Object().Layer();
    _layerChanged = true;
    Object().SetLayer(layer);
}

void TutorialMarker::ResetLayerToDefault() {
    if (!_layerChanged) return;
    Object().SetLayer(_defaultLayer);
    _layerChanged = false;
}

void TutorialMarker::SetButtonsInteract(bool interact) {
    if (auto* handler = ButtonsHandler()) handler->SetInteract(interact);
}

void TutorialMarker::ActivateContent(bool state) {
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(state);
}

}  // namespace campfire
