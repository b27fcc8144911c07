/*
 * Keeps at most one box model on stage and publishes its LootBoxRender through LootBoxesModel,
 * where GachaLootBoxWindow picks it up. The show signal puts a box up and turns the camera on; the
 * closing of that window undoes both. The window reads the render once as it opens, so Show has to
 * run first.
 */
#include "pickaxe/lootboxes/LootBoxRenderController.h"

#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"
#include "pickaxe/lootboxes/LootBoxRender.h"
#include "pickaxe/lootboxes/LootBoxesModel.h"
#include "pickaxe/lootboxes/ShowGachaLootBoxRenderSignal.h"
#include "ui/windows/WindowTemplates.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void LootBoxRenderController::ReadFields(LootBoxRenderController& c, const engine::ComponentFields& f) { f.ReadObject("rtCamera", c.rtCamera); }

void LootBoxRenderController::Inject(engine::di::Injector& injector) {
    _signal = injector.TryGet<ShowGachaLootBoxRenderSignal>();
    _windows = injector.TryGet<WindowsService>();
    _lootBoxes = injector.TryGet<LootBoxesModel>();
}

void LootBoxRenderController::Start() {
    if (rtCamera) rtCamera->SetActive(false);
    if (_signal) _show = _signal->AddListener([this](const eLootBoxType& type) { Show(type); });
    if (_windows) _closed = _windows->OnWindowClosed.Subscribe([this](AWindowBase& window) { OnWindowClosed(window); });
}

void LootBoxRenderController::Show(eLootBoxType type) {
    // The previous box goes first, so two shows in a row do not leave two of them under this
    // object.
    DestroyCurrent();
    const std::string name = _lootBoxes ? _lootBoxes->GetLootBoxRenderTemplate(type) : std::string();
    engine::SceneObject* box = name.empty() ? nullptr : WindowTemplates::Instantiate(GetRuntime(), "Templates/" + name, &Object());
    if (!box) {
        engine::log::Warning("GACHA :: no loot-box model for " + std::string(EnumInfo<eLootBoxType>::NameOf(type)) + "; the box opens without one");
    } else {
        box->GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
        _currentObject = box;
        _currentLootBox = box->GetComponentInChildren<LootBoxRender>(true);
    }
    // Null is stored too when no box was made or it has no LootBoxRender; the window then runs
    // without one, and the camera still comes on.
    if (_lootBoxes) _lootBoxes->SetCurrentLootBoxRender(_currentLootBox);
    if (rtCamera) rtCamera->SetActive(true);
}

void LootBoxRenderController::OnWindowClosed(AWindowBase& window) {
    // The event carries the base window type, so the closing of any other kind of window is
    // ignored and leaves the stage as it is.
    if (!dynamic_cast<GachaLootBoxWindow*>(&window)) return;
    if (rtCamera) rtCamera->SetActive(false);
    DestroyCurrent();
}

void LootBoxRenderController::DestroyCurrent() {
    if (_currentObject) _currentObject->Destroy();
    _currentObject = nullptr;
    _currentLootBox = nullptr;
    if (_lootBoxes) _lootBoxes->SetCurrentLootBoxRender(nullptr);
}

void LootBoxRenderController::OnDestroy() {
    _show.Reset();
    _closed.Reset();
    // Cleared only if it is still this controller's render, so one stored since by another
    // controller stays.
    if (_lootBoxes && _lootBoxes->CurrentLootBoxRender() == _currentLootBox) _lootBoxes->SetCurrentLootBoxRender(nullptr);
}

}  // namespace campfire
