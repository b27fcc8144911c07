/*
 * Writes one stat as a name, a formatted value and a change mark. FormatValue chooses among three
 * number forms by the stat and the percent flag. The three state methods go through SetState,
 * which sets both arrows and the value's colour together, so nothing of an earlier state remains.
 * SetStat does not touch the state, so the two kinds of call can come in either order.
 */
#include "pickaxe/hud/PickaxeStatLine.h"

#include <cmath>
#include <cstdio>

#include "base/constants/PickaxeItems.h"
#include "base/format/TextFormatterExtensions.h"
#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace campfire {

namespace {

// Tenths as text without a trailing ".0": 122 → "12.2", 120 → "12".
std::string Tenths(double tenths) {
    char text[48];
    // The caller passes a whole number of tenths, which makes the comparison with zero exact. An
    // unrounded 119.99 would take the second branch and print "12.0".
    if (std::fmod(tenths, 10.0) == 0.0) std::snprintf(text, sizeof text, "%.0f", tenths / 10.0);
    else std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
    return text;
}

}  // namespace

void PickaxeStatLine::ReadFields(const engine::ComponentFields& f) {
    f.ReadRef("_name", _name);
    f.ReadRef("_value", _value);
    f.Read("_isPercent", _isPercent);
    f.ReadObject("_upArrow", _upArrow);
    f.ReadObject("_downArrow", _downArrow);
    f.Read("_defaultColor", _defaultColor);
    f.Read("_upgradeColor", _upgradeColor);
    f.Read("_downgradeColor", _downgradeColor);
}

std::string PickaxeStatLine::FormatValue(eUnitStats stat, float value, bool isPercent) {
    // Tested before isPercent, so this stat never gets a percent sign, and it keeps its decimal: 2
    // gives "2.0".
    if (stat == eUnitStats::Initiative) {
        char text[48];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
        return text;
    }
    // Beyond this line the value is already in percent: 12.25 makes 122.5 tenths, which rounds to
    // 122 and gives "12.2%", while 12 gives "12%".
    if (!isPercent) return TextFormatterExtensions::exToIdleFormat(value, 1, 1);
    // nearbyint rounds halves to even under the default rounding mode.
    return Tenths(std::nearbyint(static_cast<double>(value) * 10.0)) + "%";
}

void PickaxeStatLine::SetStat(eUnitStats stat, float value) {
    if (_name) _name->text = PickaxeItems::GetStatName(stat);
    if (_value) _value->text = FormatValue(stat, value, _isPercent);
}

void PickaxeStatLine::SetDefaultState() { SetState(false, false, _defaultColor); }
void PickaxeStatLine::SetUpgradeState() { SetState(true, false, _upgradeColor); }
void PickaxeStatLine::SetDowngradeState() { SetState(false, true, _downgradeColor); }

// Any of the three references may be unset in the template; the others are still updated.
void PickaxeStatLine::SetState(bool up, bool down, const engine::Color& color) {
    if (_upArrow) _upArrow->SetActive(up);
    if (_downArrow) _downArrow->SetActive(down);
    if (_value) _value->color = color;
}

}  // namespace campfire
