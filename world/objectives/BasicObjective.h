#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Subscription.h"
#include "engine/di/View.h"
#include "world/camera/IClickableObject.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class MapObjective;
class MapObjectivesModel;
class ResourcesModel;
class StorageModel;
class WindowsService;

// A repair job on the map: registers with the objectives model and shows its state (locked,
// unlocked, payable or not, completed). A view whose id is not configured stays inert.
class BasicObjective : public engine::di::View, public IClickableObject {
public:
    enum class eComplteState { Undefined = 0, CanComplete = 1, CanNotComplete = 2 };

    static void ReadFields(BasicObjective& c, const engine::ComponentFields& f);

    std::int32_t _objectiveID = 0;
    engine::SceneObject* _objectiveClickView = nullptr;
    engine::SceneObject* _objectiveClickMeshHolder = nullptr;
    engine::SceneObject* _clickTrigger = nullptr;

    void Clicked() override;
    std::int32_t ObjectiveID() const { return _objectiveID; }
    MapObjective* ObjectiveData() const { return _mapObjective; }
    eComplteState CompleteState() const { return _canComplete; }
    int Clicks() const { return _clicks; }

    virtual void SetToCompleted(bool instant);
    virtual void SetToUnlocked(bool instant);
    virtual void SetToLocked();
    void SetToCanComplete();
    void SetToCannotComplete();

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void UpdateRequireItems();
    bool Requires(int storageItem, int resourceItem) const;
    static void SetActive(engine::SceneObject* object, bool active);

    MapObjectivesModel* _objectives = nullptr;
    StorageModel* _storage = nullptr;
    ResourcesModel* _resources = nullptr;
    WindowsService* _windows = nullptr;
    MapObjective* _mapObjective = nullptr;
    eComplteState _canComplete = eComplteState::Undefined;
    engine::Subscription _unlocked, _completed, _currencyUpdated, _resourceUpdated;
    int _clicks = 0;
};

}  // namespace campfire
