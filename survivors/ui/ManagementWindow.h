#pragma once

#include "engine/core/Subscription.h"
#include "survivors/ui/ManagementWindowContext.h"
#include "survivors/ui/ManagementWindowRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class RawResource;
class ResourcesTab;
class SurvivorsAssignPanel;

// The full-screen window in which the player staffs the raw resources: the collection list,
// and in its place the survivors selection of one resource after a row tap.
class ManagementWindow : public AWindowWithArgs<ManagementWindowRequest> {
public:
    static constexpr const char* kCollectionTitle = "COLLECTION";
    static constexpr const char* kSelectionTitle = "SURVIVORS SELECTION";

    engine::SceneObject* mainContent = nullptr;
    ResourcesTab* resourcesTab = nullptr;
    SurvivorsAssignPanel* assignPanel = nullptr;
    engine::Label* titleText = nullptr;

    ManagementWindowContext Context;

    eWindowType WindowType() const override { return eWindowType::Window; }
    void Inject(engine::di::Injector& injector) override { Context.Fill(injector); }
    void Uninject() override { Context = {}; }

    void OnOpenSurvivorsAssignPanel(RawResource* resource);
    void CloseSurvivorsAssignPanel();

protected:
    void OnOpened() override;
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    engine::Subscription _openPanel, _confirm;
};

}  // namespace campfire
