#pragma once

#include <functional>
#include <string>

#include "config/eUnitStats.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Label;
class RectTransform;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// One stat of the stats popup: its value in the stat's own format and an info button that asks
// for the stat's tip.
class StatInfoLine : public engine::Component {
public:
    UIButtonComponent* _infoButton = nullptr;
    eUnitStats _stat = eUnitStats::Undefined;
    engine::Label* _value = nullptr;
    bool _isPercentValue = false;
    std::function<void(StatInfoLine&)> _callback;

    void ReadFields(const engine::ComponentFields& fields);

    eUnitStats Stat() const { return _stat; }
    // The info button's rectangle, where the tip shows; null without a button.
    engine::RectTransform* ButtonOrigin() const;
    void SetCallback(std::function<void(StatInfoLine&)> callback) { _callback = std::move(callback); }
    void SetData(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _click;
};

}  // namespace campfire
