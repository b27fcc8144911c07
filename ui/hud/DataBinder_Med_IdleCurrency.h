#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace campfire {

// A number that counts up (or down) to each new value over _updateTime seconds of real time,
// ease-out squared, shown in the idle format. A new value while counting restarts from the
// value on screen, so the count never jumps back.
class DataBinder_Med_IdleCurrency : public engine::Component {
public:
    engine::Label* _targetField = nullptr;
    float _updateTime = 0.5f;

    void SetCurrencyInput(double value);
    void SetImmediateValue(double value);
    double CurrentValue() const { return _currentValue; }
    bool IsCounting() const { return _counting; }

protected:
    void Awake() override;
    void Update() override;
    virtual std::string Format(double value) const;
    // A hidden counter takes a new value at once, without counting.
    virtual bool ShowsAtOnceWhileHidden() const { return true; }
    void Show(double value);

    double _currentValue = -1;
    double _start = 0;
    double _target = 0;
    float _time = 0;
    bool _counting = false;
};

}  // namespace campfire
