/*
 * Builds one node of the craft-upgrade tree from its record and the optional look of its kind. The
 * constructor does all the work: it turns the cost into lines and fills the texts' placeholder
 * through two small helpers, so the getters only hand out finished values.
 */
#include "crafting/upgrades/CraftUpgrade.h"

#include <charconv>

namespace campfire {

namespace {
// The shortest decimal text of a float ("10", "2.5").
std::string Shortest(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string must be cut at the returned end.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The text with its first "{0}" replaced.
std::string FormatFirst(const std::string& format, const std::string& value) {
    const auto at = format.find("{0}");
    if (at == std::string::npos) return format;
    // The 3 is the length of "{0}": "Camp {0}" with "2" splits at 5 and gives "Camp 2".
    return format.substr(0, at) + value + format.substr(at + 3);
}
}  // namespace

CraftUpgrade::CraftUpgrade(CraftUpgradeJson record, const CraftUpgradeData* config)
    : _upgradeJson(std::move(record)), _config(config ? *config : CraftUpgradeData{}) {
    // Set from the record, so the kind is right even when no look was given.
    _config.Type = _upgradeJson.Type;
    // A negative amount is no requirement (it would pay the player).
    for (const auto& [type, amount] : _upgradeJson.Resources.InOrder())
        if (amount > 0.0) _requiredResources.push_back({type, amount});
    if (_upgradeJson.Currency.Soft > 0.0) _requiredCurrency.push_back({eStorageItem::Soft, _upgradeJson.Currency.Soft});
    if (_upgradeJson.Currency.Hard > 0.0) _requiredCurrency.push_back({eStorageItem::Hard, _upgradeJson.Currency.Hard});
    // The cost lines above need no look; only the texts below do, and they stay empty without one.
    if (!config) return;
    _description = config->UseParameterInDescription ? FormatFirst(config->Description, Shortest(_upgradeJson.Parameter)) : config->Description;
    _name = _upgradeJson.Type == eCraftUpgradeType::Campfire ? FormatFirst(config->Name, std::to_string(_upgradeJson.Level)) : config->Name;
}

}  // namespace campfire
