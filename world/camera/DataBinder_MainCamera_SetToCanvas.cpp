/*
 * On enable, switches the object's canvas to camera mode, listens for a change of camera rig and
 * takes up the current camera. Each change applies the settings again and raises a flag, on which
 * the next Update subscribes anew. Disabling drops the subscription.
 */
#include "world/camera/DataBinder_MainCamera_SetToCanvas.h"

#include <array>

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayers.h"
#include "world/camera/CameraController.h"

namespace campfire {

namespace {

// The project's sorting layers, in order.
constexpr std::array<int, 2> kSortingLayers = {engine::SortingLayers::kDefault, engine::SortingLayers::kCameraUiOverlay};

}  // namespace

void DataBinder_MainCamera_SetToCanvas::ReadFields(DataBinder_MainCamera_SetToCanvas& b, const engine::ComponentFields& f) {
    f.Read("_canvasDistance", b._canvasDistance);
}

// With the two layers listed above the first one is chosen; a table of four would give index 1.
void DataBinder_MainCamera_SetToCanvas::OnEnable() {
    // Third from last; with fewer layers than that, the first.
    _targetLayerID = kSortingLayers.size() >= 3 ? kSortingLayers[kSortingLayers.size() - 3] : kSortingLayers.front();
    _canvas = GetComponent<engine::Canvas>();
    if (!_canvas) {
        engine::log::Warning("UI :: " + Object().Path() + " binds the camera to a canvas but has none; nothing changes");
        return;
    }
    _canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    Listen();
    Apply();
}

void DataBinder_MainCamera_SetToCanvas::OnDisable() { _cameraChanged.Reset(); }

void DataBinder_MainCamera_SetToCanvas::Listen() {
    // Also clears a flag left over from before a disable, so that enabling again subscribes once.
    _listenAgain = false;
    _cameraChanged = CameraController::OnCameraChanged(GetRuntime()).Subscribe([this] {
        Apply();
        _listenAgain = true;  // the event empties itself once raised: listen for the next rig next frame
    });
}

void DataBinder_MainCamera_SetToCanvas::Update() {
    // Subscribing waits for this call because doing it in the handler would replace the
    // subscription that is still running.
    if (_listenAgain) Listen();
}

void DataBinder_MainCamera_SetToCanvas::Apply() {
    if (!_canvas) return;
    _camera = CameraController::Current(GetRuntime());
    _canvas->sortingLayer = _targetLayerID;
    _planeDistance = _canvasDistance;
}

}  // namespace campfire
