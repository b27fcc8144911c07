#pragma once

#include "base/enums/eResourceItem.h"
#include "engine/core/Event.h"
#include "units/core/AUnitModule.h"

namespace engine {
class SceneObject;
}

namespace campfire {

// The one load of one resource a unit carries from a deposit to storage, and the hooks of its
// timed gathering loop. The base holds the load; the survivor's variant shows the loop.
class UnitResources : public AUnitModule {
public:
    engine::Event<> OnSpeedUpCollection;
    engine::Event<> OnEndProcessing;

    eResourceItem CollectedResource() const { return _collectedResource; }
    int CollectedResourceCount() const { return _collectedResourceCount; }
    bool IsCollectingResource() const { return _isCollectingResource; }
    bool IsCollectionSpeedUp() const { return _isCollectionSpeedUp; }

    // Only the unit's assigned resource, and only while nothing else is carried.
    virtual void AddResource(eResourceItem itemType, int count);
    // At most what is carried; the kind stays, also at 0.
    virtual int TakeResource(int count);
    virtual int DisposeResources();
    virtual int DisposeResourcesIn(engine::SceneObject* target);
    virtual void StartProcessing() {}
    virtual void UpdateProcessing(float /*progress*/) {}
    virtual void ProcessingLoopFinish(bool /*isLastLoop*/) {}
    virtual void EndProcessing() {}
    virtual void ClickSpeedUpExternal() {}

    void SetCollectingStatus(bool state) { _isCollectingResource = state; }
    void SetSpeedUpStatus(bool state) { _isCollectionSpeedUp = state; }

protected:
    eResourceItem _collectedResource = eResourceItem::Undefined;
    int _collectedResourceCount = 0;
    bool _isCollectingResource = false;
    bool _isCollectionSpeedUp = false;
};

}  // namespace campfire
