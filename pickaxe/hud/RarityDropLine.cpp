/*
 * Writes a rarity's old and new drop chance into its two labels as percent text, skipping a label
 * that is missing.
 */
#include "pickaxe/hud/RarityDropLine.h"

#include <charconv>

#include "engine/assets/ComponentFields.h"
#include "engine/ui/Label.h"

namespace campfire {

void RarityDropLine::ReadFields(const engine::ComponentFields& f) {
    f.Read("_rarity", _rarity);
    f.ReadRef("_oldChance", _oldChance);
    f.ReadRef("_newChance", _newChance);
}

std::string RarityDropLine::FormatChance(float chance) {
    char text[48];
    // to_chars writes no terminating zero, so the string is built from the range that ends at its
    // returned pointer.
    const auto end = std::to_chars(text, text + sizeof text - 1, chance).ptr;
    return std::string(text, end) + "%";
}

void RarityDropLine::SetData(float oldChance, float newChance) {
    if (_oldChance) _oldChance->text = FormatChance(oldChance);
    if (_newChance) _newChance->text = FormatChance(newChance);
}

}  // namespace campfire
