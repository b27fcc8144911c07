/*
 * Fills one survivor stat row from a single upgrade entry. Init keeps a copy of the entry,
 * switches the row between its upgradable and maxed looks, then writes the name, the icon and both
 * percentages through FormatPercent. Each widget pointer is checked on its own, so a row built
 * with fewer parts still fills the rest.
 */
#include "crafting/ui/LostTempleBenefitInfo.h"

#include <algorithm>

#include "base/enums/EnumExtensions.h"
#include "base/enums/EnumInfo.h"
#include "base/format/TextFormatterExtensions.h"
#include "config/AssetsConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace campfire {

std::string LostTempleBenefitInfo::FormatPercent(float modifier) { return TextFormatterExtensions::exDotFormat(modifier * 100.f, 1) + PERC; }

void LostTempleBenefitInfo::Init(const LostTempleUpgrade& data, bool maxed, const AssetsConfig* assets) {
    _data = data;
    if (_maxIcon) _maxIcon->SetActive(maxed);
    if (_arrow) _arrow->SetActive(!maxed);
    // A maxed row has no step left to show, so the arrow and the old value go and only _maxValue
    // stays.
    if (_currentValue) _currentValue->Object().SetActive(!maxed);
    const std::string name(EnumInfo<eUnitStats>::NameOf(data.StatType));
    std::string shown(EnumExtensions::exGetName(data.StatType));
    // The enum's own name stands in when there is no display name, so the label is not left blank.
    if (shown.empty()) shown = name;
    if (_resourceName) {
        _resourceName->text = TextFormatterExtensions::exToUpper(shown);
    }
    if (_resourceIcon) _resourceIcon->sprite = assets ? assets->StatsIcons.GetSprite(data.StatType) : std::string();
    if (_currentValue) _currentValue->text = FormatPercent(data.OldUpgradeModifier);
    if (_maxValue) _maxValue->text = FormatPercent(data.NewUpgradeModifier);
}

}  // namespace campfire
