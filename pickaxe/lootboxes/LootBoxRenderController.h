#pragma once

#include "base/enums/eLootBoxType.h"
#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class AWindowBase;
class LootBoxRender;
class LootBoxesModel;
class ShowGachaLootBoxRenderSignal;
class WindowsService;

// The stage of the loot-box window: shows the model of the box being opened before its camera,
// and takes it away with the camera off once the window has closed.
class LootBoxRenderController : public engine::di::View {
public:
    static void ReadFields(LootBoxRenderController& c, const engine::ComponentFields& f);

    engine::SceneObject* rtCamera = nullptr;  // the camera's object, switched on while a box shows

    LootBoxRender* CurrentLootBox() const { return _currentLootBox; }
    void Show(eLootBoxType type);

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnWindowClosed(AWindowBase& window);
    void DestroyCurrent();

    ShowGachaLootBoxRenderSignal* _signal = nullptr;
    WindowsService* _windows = nullptr;
    LootBoxesModel* _lootBoxes = nullptr;
    LootBoxRender* _currentLootBox = nullptr;
    engine::SceneObject* _currentObject = nullptr;
    engine::Subscription _show;
    engine::Subscription _closed;
};

}  // namespace campfire
