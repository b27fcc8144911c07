/*
 * Declares a tappable cost line that remembers its resource, the amount needed and whether the
 * last known amount was enough. The owner calls SetData, then UpdateAmount on each change, and may
 * set a callback for taps.
 */
#pragma once

#include <functional>

#include "base/enums/eResourceItem.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// A resource cost line of the craft-upgrade popup: a tap shows where the resource is made.
class CraftUpgradeResourceItem : public engine::Component {
public:
    engine::Image* resourceIcon = nullptr;
    engine::Label* amountText = nullptr;
    engine::Color notEnoughColor{1.f, 0.35f, 0.3f, 1.f};
    UIButtonComponent* clicker = nullptr;

    eResourceItem ResourceType() const { return _resource; }
    void SetData(eResourceItem resource, double requiredAmount);
    void UpdateAmount(double current);
    // Holds one callback: a new one replaces the old, and an empty one makes taps do nothing.
    void SetCallback(std::function<void(eResourceItem)> callback) { _callback = std::move(callback); }
    bool EnoughResources() const { return _enoughResources; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eResourceItem _resource = eResourceItem::Undefined;
    double _requiredAmount = 0.0;
    // As fresh as the last UpdateAmount call; SetData alone does not recompute it.
    bool _enoughResources = false;
    std::function<void(eResourceItem)> _callback;
    engine::Subscription _click;
};

}  // namespace campfire
