#pragma once

#include <string>
#include <vector>

#include "base/enums/eResourceItem.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "survivors/ui/ManagementWindowContext.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class Transform;
}  // namespace engine

namespace campfire {

class RawResource;
class ResourceSurvivorSlot;
class Survivor;
class UIButtonComponent;

// One raw resource's row: name, icon, income per second and a slot per worker. In the
// collection list a tap on the row opens the assign panel; as the assign panel's head row
// (assigning mode) its worker cards carry remove and swap buttons.
class ResourceInfoItem : public engine::Component {
public:
    static constexpr int kMinSlots = 4;
    static constexpr const char* kMarker = "ResourceInfoItem";

    engine::Label* resourceName = nullptr;
    engine::Image* resourceImage = nullptr;
    engine::Label* resourceRateText = nullptr;
    UIButtonComponent* button = nullptr;
    engine::SceneObject* holder = nullptr;
    // The icon and the name, which bounce.
    engine::SceneObject* resourceTransform = nullptr;
    engine::SceneObject* resourceNameTransform = nullptr;
    std::vector<ResourceSurvivorSlot*> survivorSlots;

    engine::Event<RawResource*> OnButtonClick;
    engine::Event<Survivor*> OnRemoveSurvivor;
    engine::Event<Survivor*> OnSwapSurvivor;

    void Init(const ManagementWindowContext& context, RawResource* resource, bool canAssign);
    void ActivateButton();
    void SetResourceData();
    void UpdateResourceRate();
    // The income per second as the row writes it.
    static std::string RateText(double rate);
    void SetSlots();
    void UpdateSlots(bool withAnim);
    void SetToRemoveState();
    void SetToSwapState();
    void OnResourceAssignUpdated(eResourceItem resourceType);
    void RemoveSurvivor(Survivor* survivor);
    void SwapSurvivor(Survivor* survivor);
    void ShowResourceBounceAnimation();
    void AddTutorialButtonMarkerComponent(bool isFirstTutorial);
    void Clear();
    void Unsubscribe() { _assignUpdated.Reset(); }

    RawResource* Resource() const { return _resource; }

protected:
    void OnDestroy() override;

private:
    void Bounce(engine::SceneObject* target);

    ManagementWindowContext _context;
    RawResource* _resource = nullptr;
    bool _canAssign = false;
    bool _reportedFewSlots = false;
    engine::Subscription _assignUpdated, _click;
    std::vector<engine::Subscription> _slotEvents;
};

}  // namespace campfire
