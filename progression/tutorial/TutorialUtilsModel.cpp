/*
 * Builds the tutorial's screen elements on demand and passes show, hide and update calls on to
 * them. A show call goes through Spawn the first time, which turns a config path into a template
 * and places it on the overlay, and the result is kept in a member pointer for later calls. Hide
 * and update calls never build anything: they do nothing while that pointer is null. Pointer
 * placement takes either world or canvas points and ends in canvas units in both cases.
 */
#include "progression/tutorial/TutorialUtilsModel.h"

#include "core/configs/ConfigsProviderService.h"
#include "core/overlays/UiOverlayInteractiveController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/render/ReferenceSpace.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "progression/tutorial/DialogWindow.h"
#include "progression/tutorial/TutorialConfig.h"
#include "progression/tutorial/TutorialPointer.h"
#include "progression/tutorial/TutorialShading.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/tutorial/TutorialMarkerRegistry.h"
#include "world/camera/CameraController.h"

namespace campfire {

namespace {
// Indexed by Element in the warning of Spawn, so the order here must follow that enum.
constexpr const char* kElementNames[] = {"TutorialDialogLeft", "TutorialDialogRight", "TutorialPointer", "TutorialShading",
                                         "TutorialBottomShading", "ScreenBlocker", "SurvivorUpgradeInfo"};
}  // namespace

// The overlay and the camera are optional. Without the overlay no element can be built; without
// the camera a world pointer stays off the screen.
TutorialUtilsModel::TutorialUtilsModel(engine::di::Injector& injector)
    : _runtime(injector.Get<engine::Runtime>()),
      _overlay(injector.TryGet<UiOverlayInteractiveController>()),
      _markers(injector.Get<TutorialMarkerRegistry>()),
      _camera(injector.TryGet<CameraController>()),
      _config(TutorialConfig::Get(injector.Get<ConfigsProviderService>())) {}

// Returns null when the config, the path, the template or the overlay is missing, so callers have
// to check the result. The warning is given once per element, but the build itself is tried again
// on the next call.
engine::SceneObject* TutorialUtilsModel::Spawn(Element element) {
    std::string path;
    if (_config) {
        switch (element) {
            case kLeftDialog: path = _config->TutorialDialogLeft; break;
            case kRightDialog: path = _config->TutorialDialogRight; break;
            case kPointer: path = _config->TutorialPointer; break;
            case kShading: path = _config->TutorialShading; break;
            case kBottomShading: path = _config->TutorialBottomShading; break;
            case kScreenBlocker: path = _config->ScreenBlocker; break;
            case kUpgradeInfo: path = _config->SurvivorUpgradeInfo; break;
            case kElementCount: break;
        }
    }
    // The path is cut at its first slash only: "a/b/c" loads "b/c" from "a". A path without a
    // slash, the empty one included, gives no template.
    const auto slash = path.find('/');
    auto tmpl = slash == std::string::npos ? nullptr : _runtime.GetAssets().LoadTemplate(path.substr(0, slash), path.substr(slash + 1));
    engine::SceneObject* o = tmpl && _overlay ? _overlay->SpawnObject(*tmpl) : nullptr;
    if (!o && !_missingLogged[element]) {
        // Logged once: a tutorial goes on without the element rather than stop.
        _missingLogged[element] = true;
        engine::log::Warning(std::string("TUTORIAL :: cannot build the ") + kElementNames[element] + " [" + path +
                             "]: it is not shown");
    }
    return o;
}

DialogWindow* TutorialUtilsModel::EnsureDialog(bool isLeft) {
    // A reference to the member pointer, so the assignment below is what keeps the dialog for the
    // next call.
    DialogWindow*& dialog = isLeft ? _leftDialog : _rightDialog;
    if (!dialog)
        if (auto* o = Spawn(isLeft ? kLeftDialog : kRightDialog)) {
            dialog = o->GetComponent<DialogWindow>();
            // An object without the expected component is of no use and would stay on the overlay
            // with nothing pointing to it. The member stays null, so the next show builds anew.
            if (!dialog) o->Destroy();
        }
    return dialog;
}

TutorialShading* TutorialUtilsModel::EnsureShading(bool bottom) {
    TutorialShading*& shading = bottom ? _bottomShading : _shading;
    if (!shading)
        if (auto* o = Spawn(bottom ? kBottomShading : kShading)) {
            shading = o->GetComponent<TutorialShading>();
            if (!shading) o->Destroy();
        }
    return shading;
}

// The window is initialised and shown again on every call, also when it already exists; the text
// is set last, on the window as shown.
void TutorialUtilsModel::ShowDialog(bool isLeft, const std::string& text, bool hideByClick, const DialogCharacterInfo& characterInfo) {
    DialogWindow* dialog = EnsureDialog(isLeft);
    if (!dialog) return;
    dialog->InitWindow();
    dialog->ShowWindow(hideByClick, characterInfo);
    dialog->SetText(text);
}

void TutorialUtilsModel::ShowLeftDialog(const std::string& dialogText, bool hideByClick, const DialogCharacterInfo& characterInfo) {
    ShowDialog(true, dialogText, hideByClick, characterInfo);
}

void TutorialUtilsModel::ShowRightDialog(const std::string& dialogText, bool hideByClick, const DialogCharacterInfo& characterInfo) {
    ShowDialog(false, dialogText, hideByClick, characterInfo);
}

void TutorialUtilsModel::UpdateLeftDialog(const std::string& dialogText) {
    if (_leftDialog) _leftDialog->SetText(dialogText);
}

void TutorialUtilsModel::UpdateRightDialog(const std::string& dialogText) {
    if (_rightDialog) _rightDialog->SetText(dialogText);
}

void TutorialUtilsModel::HideLeftDialog() {
    if (_leftDialog) _leftDialog->Hide();
}

void TutorialUtilsModel::HideRightDialog() {
    if (_rightDialog) _rightDialog->Hide();
}

// Null means there is nothing to wait for, so a caller must check before waiting. The awaiter
// belongs to the dialog.
CustomWait* TutorialUtilsModel::DialogLeftWaitUntilClosed() { return _leftDialog ? &_leftDialog->Awaiter() : nullptr; }

CustomWait* TutorialUtilsModel::DialogRightWaitUntilClosed() { return _rightDialog ? &_rightDialog->Awaiter() : nullptr; }

// Canvas points are used as they come, without z. World points go through the camera and are then
// scaled from screen pixels to canvas units. The position is worked out once per call, so to
// follow a moving target or camera it must be called again.
void TutorialUtilsModel::ShowPointer(glm::vec3 position, bool isRight, bool isUpend, bool isWorld) {
    if (!_pointer)
        if (auto* o = Spawn(kPointer)) {
            _pointer = o->GetComponent<TutorialPointer>();
            if (!_pointer) o->Destroy();
        }
    if (!_pointer) return;
    _pointer->Show();
    glm::vec2 at{position.x, position.y};
    if (isWorld) {
        at = {-10000.f, -10000.f};  // off the screen while the camera does not show the point
        if (_camera) {
            const glm::vec3 screen = _camera->WorldToScreen(position);
            const glm::vec2 size = _camera->Lens().screenSize;
            // A depth of zero or less means the point is not in front of the camera, where its
            // projected x and y would mislead. The width test also keeps the division below from
            // dividing by zero.
            if (size.x > 0.f && screen.z > 0.f) {
                // Width alone sets the scale for both axes. With a screen twice as wide as the
                // reference, the factor is 0.5 and the screen point (600, 400) becomes (300, 200).
                const float toCanvas = engine::render::ReferenceSpace::kReferenceWidth / size.x;
                at = {screen.x * toCanvas, screen.y * toCanvas};
            }
        }
    }
    // The pointer sits on the full-screen overlay, anchored at its top-left corner.
    if (auto* rect = _pointer->GetComponent<engine::RectTransform>()) {
        // Both anchors on one corner make anchoredPosition an offset from that corner, whatever
        // anchors the template came with.
        rect->anchorMin = rect->anchorMax = {0.f, 0.f};
        rect->anchoredPosition = at;
    }
    _pointer->SetSide(isRight, isUpend);
}

void TutorialUtilsModel::HidePointer() {
    if (_pointer) _pointer->Hide();
}

void TutorialUtilsModel::ShowShading(bool withInteract, bool isOpaque) {
    if (auto* shading = EnsureShading(false)) {
        // Set before Show and outside its already-shown check, so a repeated call can still change
        // whether touches are caught, though not the opacity.
        shading->SetInteract(withInteract);
        shading->Show(isOpaque);
    }
}

void TutorialUtilsModel::HideShading(bool instantly) {
    if (_shading) _shading->Hide(instantly);
}

void TutorialUtilsModel::ShowBottomShading(bool withInteract) {
    if (auto* shading = EnsureShading(true)) {
        shading->SetInteract(withInteract);
        // The bottom shading is always shown fully opaque.
        shading->Show(true);
    }
}

void TutorialUtilsModel::HideBottomShading(bool instantly) {
    if (_bottomShading) _bottomShading->Hide(instantly);
}

void TutorialUtilsModel::SetShadingInteract(bool interact) {
    if (_shading) _shading->SetInteract(interact);
}

void TutorialUtilsModel::SetBottomShadingInteract(bool interact) {
    if (_bottomShading) _bottomShading->SetInteract(interact);
}

void TutorialUtilsModel::ShowScreenBlocker() {
    // Blocker and upgrade panel are plain objects without a component to look for, so the spawned
    // object itself is kept and switched on and off.
    if (!_screenBlocker) _screenBlocker = Spawn(kScreenBlocker);
    if (_screenBlocker) _screenBlocker->SetActive(true);
}

void TutorialUtilsModel::HideScreenBlocker() {
    if (_screenBlocker) _screenBlocker->SetActive(false);
}

void TutorialUtilsModel::ShowSurvivorUpgradeInfo() {
    if (!_survivorUpgradeInfo) _survivorUpgradeInfo = Spawn(kUpgradeInfo);
    if (_survivorUpgradeInfo) _survivorUpgradeInfo->SetActive(true);
}

void TutorialUtilsModel::HideSurvivorUpgradeInfo() {
    if (_survivorUpgradeInfo) _survivorUpgradeInfo->SetActive(false);
}

void TutorialUtilsModel::MarkerRegister(TutorialMarker& marker) { _markers.Register(marker); }

void TutorialUtilsModel::MarkerUnregister(TutorialMarker& marker) { _markers.Unregister(marker); }

TutorialMarker* TutorialUtilsModel::MarkerGet(std::string_view markerType) const { return _markers.Get(markerType); }

// The result must be given to ShowPointer with the same isWorld, as the two kinds of point are in
// different units.
glm::vec3 TutorialUtilsModel::MarkerPointerPosition(const TutorialMarker& marker, bool isWorld) const {
    engine::Transform& pointer = marker.PointerTransform();
    if (isWorld) return pointer.Position();
    engine::UiNode node;
    // An element that cannot be located on the screen gets a point far outside it, so the pointer
    // is out of view rather than at a wrong place.
    if (!engine::UiWalker::Locate(pointer.Owner(), _runtime.UiEvents().Screen(), node)) return {-10000.f, -10000.f, 0.f};
    const auto r = node.toScreen.Bounds(node.rect);
    // The middle of the bounds after the transform to the screen: x 100 with width 40 gives 120.
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0.f};
}

void TutorialUtilsModel::ShowPointerAt(const TutorialMarker& marker, bool isRight, bool isUpend, bool isWorld) {
    // Decided once and used for both the lookup and the show, so a canvas element's point is never
    // sent through the camera.
    const bool world = isWorld && !marker.PointerTransform().Owner().GetComponent<engine::RectTransform>();
    ShowPointer(MarkerPointerPosition(marker, world), isRight, isUpend, world);
}

// Safe to call at any moment in a tutorial, since each hide below skips what was not built.
// Shadings fade out here, so they remain visible for a moment after the call.
void TutorialUtilsModel::HideAll() {
    HidePointer();
    HideShading(false);
    HideBottomShading(false);
    HideLeftDialog();
    HideRightDialog();
    HideSurvivorUpgradeInfo();
}

}  // namespace campfire
