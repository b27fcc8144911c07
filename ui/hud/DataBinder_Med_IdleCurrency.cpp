/*
 * An input either lands on the label at once or sets up a count in _start, _target and _time,
 * which Update then advances frame by frame until the target is reached.
 */
#include "ui/hud/DataBinder_Med_IdleCurrency.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Label.h"
#include "base/format/TextFormatterExtensions.h"
#include "ui/tweens/Ease.h"

namespace campfire {

void DataBinder_Med_IdleCurrency::Awake() {
    if (!_targetField) _targetField = GetComponent<engine::Label>();
}

std::string DataBinder_Med_IdleCurrency::Format(double value) const {
    return TextFormatterExtensions::exToIdleFormat(value, 1, 1);
}

void DataBinder_Med_IdleCurrency::Show(double value) {
    if (_targetField) _targetField->text = Format(value);
}

void DataBinder_Med_IdleCurrency::SetImmediateValue(double value) {
    _counting = false;
    _currentValue = value;
    // Uses the idle format directly, not Format, so a subclass's own format applies only to
    // counted values.
    if (_targetField) _targetField->text = TextFormatterExtensions::exToIdleFormat(value, 1, 1);
}

void DataBinder_Med_IdleCurrency::SetCurrencyInput(double value) {
    // -1 marks that no value has come yet, so the first input appears without counting up from -1.
    if (_currentValue == -1) {
        SetImmediateValue(value);
        return;
    }
    if (ShowsAtOnceWhileHidden() && !Object().ActiveInHierarchy()) {
        SetImmediateValue(value);
        return;
    }
    _start = _currentValue;
    _target = value;
    _time = 0;
    _counting = true;
}

void DataBinder_Med_IdleCurrency::Update() {
    if (!_counting) return;
    _time += GetRuntime().Time().UnscaledDeltaTime();
    const float share = _updateTime > 0 ? std::clamp(_time / _updateTime, 0.f, 1.f) : 1.f;
    const float f = share >= 1.f ? 1.f : Ease::Do(share, EaseType::easeOut_x2);
    // The last step assigns the target itself, free of rounding. Before that, f = 0.75 between 100
    // and 200 shows 175.
    _currentValue = share >= 1.f ? _target : _start + (_target - _start) * f;
    Show(_currentValue);
    if (share >= 1.f) _counting = false;
}

}  // namespace campfire
