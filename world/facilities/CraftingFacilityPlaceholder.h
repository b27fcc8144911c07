#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace campfire {

// A spot above a crafting building where one finished product's icon pops up.
class CraftingFacilityPlaceholder : public engine::Component {
public:
    bool IsBusy() const { return _isBusy; }
    void SetBusy(bool isBusy) {
        _isBusy = isBusy;
        if (!isBusy) OnBecomeFree.Raise();
    }
    engine::Transform& Transform() { return Object().GetTransform(); }

    engine::Event<> OnBecomeFree;

private:
    bool _isBusy = false;
};

}  // namespace campfire
