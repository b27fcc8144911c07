/*
 * Formats observatory craft times and fills one row of the window with them. Init takes finished
 * texts, sets the locked look and subscribes the handler for taps on a locked row. That
 * subscription lasts until the next Init or ClearCallbacks.
 */
#include "crafting/ui/ResourceBenefitInfo.h"

#include <cmath>

#include "base/format/TextFormatterExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

std::string ResourceBenefitInfo::FormatCraftTime(float time, float boost, float modifier) {
    const double divisor = static_cast<double>(boost) + (1.0 - static_cast<double>(modifier));
    double value = divisor > 0.0 ? static_cast<double>(time) / divisor : static_cast<double>(time);
    // The factors are floats: 120 s at 1.2 must read 100 s, not 99.9 s.
    value = std::round(value * 1000.0) / 1000.0;
    // The limit is tested on the rounded value, so 99.9999 has already become 100 and prints
    // without a decimal.
    return TextFormatterExtensions::exDotFormat(value, value < 100.0 ? 1 : 0) + SEC;
}

void ResourceBenefitInfo::Init(const ObservatoryUpgrade& data, bool locked, const std::string& name, const std::string& icon,
                               const std::string& current, const std::string& next, std::function<void()> onLockedClicked) {
    _data = data;
    _locked = locked;
    // Dropped first, so a row that is filled again cannot call the handler of its earlier filling.
    _lockedClick.Reset();
    if (_lockedButton) {
        // The button reacts only while the row is locked, as it serves just to explain the lock.
        _lockedButton->SetInteractivity(locked);
        if (onLockedClicked) _lockedClick = _lockedButton->OnClicked.Subscribe(std::move(onLockedClicked));
    }
    if (_lockIcon) _lockIcon->SetActive(locked);
    if (_frameGroup) _frameGroup->alpha = locked ? 0.5f : 1.f;
    if (_resourceName) _resourceName->text = name;
    if (_resourceIcon) _resourceIcon->sprite = icon;
    if (_currentProcessing) _currentProcessing->text = current;
    if (_maxProcessing) _maxProcessing->text = next;
}

void ResourceBenefitInfo::ClearCallbacks() { _lockedClick.Reset(); }

}  // namespace campfire
