/*
 * Turns pointer drags into a rotation of the character holder and gives a camera the named texture
 * it draws into. Init shows camera and holder in a neutral pose, and Release hides them again. In
 * between, Press and UpdatePosition convert finger movement into dif, and Update spends dif as
 * rotation frame by frame. So dif is the one value that carries motion from input to the frame
 * step.
 */
#include "pickaxe/renderers/GachaCharRenderController.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/render/Camera3D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "pickaxe/units/UnitGachaEquip.h"

namespace campfire {

void GachaCharRenderController::ReadFields(GachaCharRenderController& c, const engine::ComponentFields& f) {
    f.ReadObject("_camera", c._camera);
    f.ReadObject("_characterHolder", c._characterHolder);
    f.ReadRef("_gachaEquip", c._gachaEquip);
    f.Read("_canvas", c._canvas);
}

// Kept because Init needs it later to inject the equipment component.
void GachaCharRenderController::Inject(engine::di::Injector& injector) { _injector = &injector; }

void GachaCharRenderController::Awake() {
    View::Awake();
    // Both stay hidden until Init, so nothing is staged before a window asks for it.
    if (_camera) _camera->SetActive(false);
    if (_characterHolder) _characterHolder->SetActive(false);
}

void GachaCharRenderController::Start() {
    if (!_camera) return;
    auto* camera = _camera->GetComponent<engine::render::Camera3D>();
    if (!camera) {
        engine::log::Info("GACHA :: the gear preview's " + _camera->Path() + " has no Camera3D; its picture stays empty");
        return;
    }
    camera->targetTexture = _canvas;
    camera->targetSize = {kCanvasWidth, kCanvasHeight};
}

void GachaCharRenderController::OnDestroy() {
    if (auto* camera = _camera ? _camera->GetComponent<engine::render::Camera3D>() : nullptr) {
        camera->targetTexture.clear();
        camera->targetSize = {0, 0};
    }
}

void GachaCharRenderController::Init() {
    if (_camera) _camera->SetActive(true);
    if (_characterHolder) {
        _characterHolder->SetActive(true);
        _characterHolder->GetTransform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    // Clears a glide left from the last showing, since Release does not reset dif; otherwise the
    // hero would drift out of the neutral pose.
    dif = 0.f;
    pointeDown = false;
    if (_gachaEquip) {
        if (_injector) _gachaEquip->Inject(*_injector);
        _gachaEquip->Init(nullptr);
    }
}

void GachaCharRenderController::Release() {
    if (_gachaEquip) _gachaEquip->Dispose();
    if (_camera) _camera->SetActive(false);
    if (_characterHolder) _characterHolder->SetActive(false);
    pointeDown = false;
}

void GachaCharRenderController::Press(const glm::vec3& pointerPos) {
    pointer = {pointerPos.x, pointerPos.y, 0.f};
    pointeDown = true;
}

void GachaCharRenderController::UnPress() { pointeDown = false; }

void GachaCharRenderController::UpdatePosition(const glm::vec3& pointerPos) {
    if (!pointeDown) return;
    // The stored point covers half the remaining distance per call, and dif is the gap left. From
    // 100 with the finger at 140 it moves to 120 and dif is -20; a finger held still halves dif
    // each call, so the turn fades.
    pointer += (glm::vec3(pointerPos.x, pointerPos.y, 0.f) - pointer) * kPointerFollow;
    pointer.z = 0.f;
    dif = pointer.x - pointerPos.x;
}

void GachaCharRenderController::Update() {
    if (dif == 0.f) return;
    dif *= kDamping;
    if (_characterHolder) {
        auto& t = _characterHolder->GetTransform();
        // Multiplying on the right turns the holder about its own vertical axis. A dif of -20 is
        // damped to -18 and gives -9 degrees this frame; left alone it adds up to about -90
        // degrees.
        t.SetLocalRotation(t.LocalRotation() * glm::angleAxis(glm::radians(dif * kDegreesPerDif), glm::vec3(0.f, 1.f, 0.f)));
    }
    // Damping alone would only creep towards zero, so a tiny rest is cut to exactly 0, which the
    // early return tests for.
    if (std::fabs(dif) < kStopBelow) dif = 0.f;
}

}  // namespace campfire
