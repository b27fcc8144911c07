#pragma once

#include "engine/core/Subscription.h"
#include "ui/components/BaseObjectView.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class GachaItemsModel;

// The badge on the navigation bar's equipment tab: on while some gear item is new.
class EquipmentNotificationChecker : public BaseObjectView {
public:
    static void ReadFields(EquipmentNotificationChecker& c, const engine::ComponentFields& f);

    engine::SceneObject* notification = nullptr;

    bool IsShown() const { return _shown; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    GachaItemsModel* _items = nullptr;
    bool _shown = false;
    engine::Subscription _newEquip;
};

}  // namespace campfire
