/*
 * Fills one popup row from an upgrade entry and texts the caller has already formatted. Init
 * derives the maxed flag from the entry itself, and that flag together with the lock decides what
 * is dimmed, shown or hidden.
 */
#include "crafting/ui/ObservatoryResourceBenefit.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace campfire {

void ObservatoryResourceBenefit::Init(const ObservatoryUpgrade& data, bool locked, const std::string& name, const std::string& icon,
                                      const std::string& current, const std::string& max) {
    _data = data;
    _locked = locked;
    // Maxed means the current modifier already equals the last level's: 0.7 against 0.7 is maxed,
    // 0.8 against 0.7 is not.
    _maxed = data.OldUpgradeModifier == data.MaxUpgradeModifier;
    if (_canvasGroup) _canvasGroup->alpha = _maxed || _locked ? 0.5f : 1.f;
    if (_unlockedState) _unlockedState->SetActive(!_locked);
    if (_lockedState) _lockedState->SetActive(_locked);
    if (_resourceName) _resourceName->text = name;
    if (_resourceIcon) _resourceIcon->sprite = icon;
    if (_currentProcessing) {
        _currentProcessing->text = current;
        // At the last level both times would be the same, so only the final one stays, without the
        // arrow.
        _currentProcessing->Object().SetActive(!_maxed);
    }
    if (_arrow) _arrow->SetActive(!_maxed);
    if (_maxProcessing) _maxProcessing->text = max;
}

}  // namespace campfire
