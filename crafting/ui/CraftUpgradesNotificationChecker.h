#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class CraftUpgradesModel;
class ResourcesModel;
class StorageModel;

// The badge that tells an available node of the craft-upgrade tree can be paid now.
class CraftUpgradesNotificationChecker : public engine::di::View {
public:
    engine::SceneObject* notification = nullptr;

    void CheckNotification();

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    CraftUpgradesModel* _model = nullptr;
    ResourcesModel* _resources = nullptr;
    StorageModel* _storage = nullptr;
    engine::Subscription _resourceUpdated, _currencyUpdated;
};

}  // namespace campfire
