#pragma once

#include "engine/core/Subscription.h"
#include "ui/components/BaseObjectView.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class MapFacilitiesModel;
class PickaxeModel;
class StorageModel;

// The badge on the island's expedition button: on while a pick waits to be used or the gems
// pay the next pick upgrade, from the campfire level that opens the expedition.
class PickaxeNotificationChecker : public BaseObjectView {
public:
    engine::SceneObject* notification = nullptr;

    void ReadFields(const engine::ComponentFields& fields);
    bool IsShown() const { return _canShowByCurrency || _canShowByUpgrade; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Initialize();
    bool CanUpgrade() const;
    void Refresh();

    PickaxeModel* _pickaxe = nullptr;
    StorageModel* _storage = nullptr;
    MapFacilitiesModel* _facilities = nullptr;
    bool _canShowByCurrency = false;
    bool _canShowByUpgrade = false;
    engine::Subscription _levelUp;
    engine::Subscription _currency;
    engine::Subscription _upgrade;
};

}  // namespace campfire
