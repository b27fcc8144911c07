/*
 * Shows the drop chance of one rarity. The rarity name is written once, in Awake, so the fields
 * must have been read by then. SetData writes the chance and hides both marks, and SetUpgrade then
 * turns on exactly one of them, so it has to be called after SetData.
 */
#include "pickaxe/hud/LootboxDropLine.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace campfire {

void LootboxDropLine::ReadFields(const engine::ComponentFields& f) {
    f.Read("_rarity", _rarity);
    f.ReadRef("_chance", _chance);
    f.ReadRef("_label", _label);
    f.ReadObject("_upMark", _upMark);
    f.ReadObject("_downMark", _downMark);
}

void LootboxDropLine::Awake() {
    if (_label) _label->text = RarityLabel(_rarity);
}

std::string LootboxDropLine::RarityLabel(eGachaItemRarity rarity) {
    std::string name(EnumInfo<eGachaItemRarity>::NameOf(rarity));
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string LootboxDropLine::FormatChance(float chance) {
    // nearbyint rounds halves to even under the default rounding mode.
    const double tenths = std::nearbyint(static_cast<double>(chance) * 10.0);
    char text[48];
    // The test runs on the rounded tenths, so 4.98 becomes 50 tenths and prints "5%", not "5.0%".
    // 12.25 becomes 122 tenths, has a remainder of 2 and prints "12.2%".
    if (std::fmod(tenths, 10.0) == 0.0) std::snprintf(text, sizeof text, "%.0f%%", tenths / 10.0);
    else std::snprintf(text, sizeof text, "%.1f%%", tenths / 10.0);
    return text;
}

// The chance is already in percent, not a fraction of one.
void LootboxDropLine::SetData(float chance) {
    if (_chance) _chance->text = FormatChance(chance);
    if (_upMark) _upMark->SetActive(false);
    if (_downMark) _downMark->SetActive(false);
}

// There is no neutral case: false shows the down mark. For an unchanged chance, leave this call
// out after SetData.
void LootboxDropLine::SetUpgrade(bool isUpgrade) {
    if (_upMark) _upMark->SetActive(isUpgrade);
    if (_downMark) _downMark->SetActive(!isUpgrade);
}

}  // namespace campfire
