/*
 * Ties one objective on the map to its marker, its tap target and the objectives popup. ReadFields
 * fills the public fields and Inject the model pointers, both of which Start needs to register the
 * view. After that, events drive the state setters, while Update only runs the bounce.
 */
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

class AlertsModel;
class AWindowBase;
class MapObjective;
class MapObjectivesModel;
class ResourcesModel;
class StorageModel;
class WindowsService;

// A repair job on the map: registers with the objectives model and shows its state (locked,
// unlocked, payable or not, completed). A view whose id is not configured stays inert.
class BasicObjective : public engine::di::View, public IClickableObject {
public:
    // Undefined means the price has not been checked since the last unlock.
    enum class eComplteState { Undefined = 0, CanComplete = 1, CanNotComplete = 2 };

    static void ReadFields(BasicObjective& c, const engine::ComponentFields& f);

    static constexpr float kPopInTime = 0.2f;
    static constexpr float kPopOutTime = 0.3f;
    static constexpr float kMarkerScaleTime = 0.25f;
    static constexpr float kBounceTime = 0.85f;
    static constexpr float kBounceJumpPower = 1.5f;
    // Runs from the end of one bounce to the start of the next.
    static constexpr float kBouncePause = 3.f;

    std::int32_t _objectiveID = 0;
    engine::SceneObject* _objectiveClickView = nullptr;
    // Scaled to 0 while the popup is up; showing, hiding and bouncing act on _objectiveClickView
    // instead.
    engine::SceneObject* _objectiveClickMeshHolder = nullptr;
    engine::SceneObject* _clickTrigger = nullptr;

    void Clicked() override;
    std::int32_t ObjectiveID() const { return _objectiveID; }
    MapObjective* ObjectiveData() const { return _mapObjective; }
    eComplteState CompleteState() const { return _canComplete; }
    int Clicks() const { return _clicks; }

    // With instant the marker changes without animation, as Start needs for a state that was
    // reached earlier.
    virtual void SetToCompleted(bool instant);
    virtual void SetToUnlocked(bool instant);
    virtual void SetToLocked();
    void SetToCanComplete();
    void SetToCannotComplete();
    bool IsBouncing() const { return _bouncing; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void SetActive(engine::SceneObject* object, bool active);

private:
    void Subscribe();
    void Unsubscribe();
    void UpdateRequireItems();
    bool Requires(int storageItem, int resourceItem) const;
    void ScaleMarkerHolder(float scale);
    void OnWindowClosed(AWindowBase& window);

    MapObjectivesModel* _objectives = nullptr;
    AlertsModel* _alerts = nullptr;
    StorageModel* _storage = nullptr;
    ResourcesModel* _resources = nullptr;
    WindowsService* _windows = nullptr;
    // Owned by the objectives model and valid until this view unregisters; null when the id is not
    // configured.
    MapObjective* _mapObjective = nullptr;
    // Result of the last price check. Only SetToUnlocked resets it; locking or completing leaves
    // it as it was.
    eComplteState _canComplete = eComplteState::Undefined;
    engine::Subscription _unlocked, _completed, _currencyUpdated, _resourceUpdated, _windowClosed;
    // The bounce routine: a bounce, then a pause, until it is ended.
    bool _bouncing = false;
    // Seconds until the next bounce starts; 0 starts one in the next Update.
    float _nextBounceIn = 0.f;
    float _bounceLeft = 0.f;  // of the bounce running now
    int _clicks = 0;
};

}  // namespace campfire
