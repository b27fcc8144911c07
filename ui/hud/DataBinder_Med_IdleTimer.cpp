/*
 * Rewrites the label only when the rounded-up seconds differ from the last input: 4.9 and then 4.2
 * both give 5, so the second call leaves the text alone.
 */
#include "ui/hud/DataBinder_Med_IdleTimer.h"

#include <cmath>

#include "engine/ui/Label.h"
#include "base/format/TextFormatterExtensions.h"

namespace campfire {

void DataBinder_Med_IdleTimer::Awake() {
    if (!_targetField) _targetField = GetComponent<engine::Label>();
}

void DataBinder_Med_IdleTimer::SetTimeInput(float seconds) {
    const int whole = static_cast<int>(std::ceil(seconds));
    if (whole != _lastValue && _targetField) _targetField->text = TextFormatterExtensions::exToHumanTimeFormat(seconds);
    _lastValue = whole;
}

}  // namespace campfire
