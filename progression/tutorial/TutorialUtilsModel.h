#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "progression/tutorial/DialogCharacterInfo.h"

namespace engine {
class Runtime;
class SceneObject;
namespace di {
class Injector;
}
}  // namespace engine

namespace campfire {

class CameraController;
class ConfigsProviderService;
class CustomWait;
class DialogWindow;
class TutorialConfig;
class TutorialMarker;
class TutorialMarkerRegistry;
class TutorialPointer;
class TutorialShading;
class UiOverlayInteractiveController;

// The one owner of the tutorial's dialogs, pointer, shadings, screen blocker and survivor
// upgrade panel: each is built from its TutorialConfig template the first time it is shown, on
// the interactive screen overlay, and kept. It also answers the marker lookups.
class TutorialUtilsModel {
public:
    explicit TutorialUtilsModel(engine::di::Injector& injector);

    void ShowLeftDialog(const std::string& dialogText, bool hideByClick, const DialogCharacterInfo& characterInfo);
    void ShowRightDialog(const std::string& dialogText, bool hideByClick, const DialogCharacterInfo& characterInfo);
    void UpdateLeftDialog(const std::string& dialogText);
    void UpdateRightDialog(const std::string& dialogText);
    void HideLeftDialog();
    void HideRightDialog();
    // Released when the player closes that dialog by a tap; null while it was never shown.
    CustomWait* DialogLeftWaitUntilClosed();
    CustomWait* DialogRightWaitUntilClosed();

    // `position` is a world point with `isWorld`, else a canvas point (pixels, y down).
    void ShowPointer(glm::vec3 position, bool isRight, bool isUpend, bool isWorld);
    void HidePointer();

    void ShowShading(bool withInteract, bool isOpaque);
    void HideShading(bool instantly);
    void ShowBottomShading(bool withInteract);
    void HideBottomShading(bool instantly);
    void SetShadingInteract(bool interact);
    void SetBottomShadingInteract(bool interact);

    void ShowScreenBlocker();
    void HideScreenBlocker();
    void ShowSurvivorUpgradeInfo();
    void HideSurvivorUpgradeInfo();

    void MarkerRegister(TutorialMarker& marker);
    void MarkerUnregister(TutorialMarker& marker);
    // The first registered marker of that name; null when none lives.
    TutorialMarker* MarkerGet(std::string_view markerType) const;
    // Where a pointer at the marker goes: its pointer transform's world position with
    // `isWorld`, else the middle of that element on the screen (canvas pixels).
    glm::vec3 MarkerPointerPosition(const TutorialMarker& marker, bool isWorld) const;
    // The pointer at the marker. An element on a canvas is pointed at where it shows even when
    // the script asks for a world point: its transform holds canvas units, not a place on the map.
    void ShowPointerAt(const TutorialMarker& marker, bool isRight, bool isUpend, bool isWorld);

    // Pointer, both shadings (fading), both dialogs and the information panel, those that
    // exist; the screen blocker stays as it is.
    void HideAll();

    // What exists so far (null until first shown).
    DialogWindow* LeftDialog() const { return _leftDialog; }
    DialogWindow* RightDialog() const { return _rightDialog; }
    TutorialPointer* Pointer() const { return _pointer; }
    TutorialShading* Shading() const { return _shading; }
    TutorialShading* BottomShading() const { return _bottomShading; }
    engine::SceneObject* ScreenBlocker() const { return _screenBlocker; }
    engine::SceneObject* SurvivorUpgradeInfo() const { return _survivorUpgradeInfo; }

private:
    enum Element { kLeftDialog, kRightDialog, kPointer, kShading, kBottomShading, kScreenBlocker, kUpgradeInfo, kElementCount };

    engine::SceneObject* Spawn(Element element);
    DialogWindow* EnsureDialog(bool isLeft);
    TutorialShading* EnsureShading(bool bottom);
    void ShowDialog(bool isLeft, const std::string& text, bool hideByClick, const DialogCharacterInfo& characterInfo);

    engine::Runtime& _runtime;
    UiOverlayInteractiveController* _overlay;
    TutorialMarkerRegistry& _markers;
    CameraController* _camera;
    const TutorialConfig* _config;

    DialogWindow* _leftDialog = nullptr;
    DialogWindow* _rightDialog = nullptr;
    TutorialPointer* _pointer = nullptr;
    TutorialShading* _shading = nullptr;
    TutorialShading* _bottomShading = nullptr;
    engine::SceneObject* _screenBlocker = nullptr;
    engine::SceneObject* _survivorUpgradeInfo = nullptr;
    std::array<bool, kElementCount> _missingLogged{};
};

}  // namespace campfire
