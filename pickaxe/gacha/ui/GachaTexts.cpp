/*
 * Builds the gear screens' strings. The percent forms share Number, except BaseValue, which goes
 * through the idle format; rarity names come from the enum's own names, put in capitals.
 */
#include "pickaxe/gacha/ui/GachaTexts.h"

#include <cctype>

#include "base/enums/EnumInfo.h"
#include "base/format/TextFormatterExtensions.h"
#include "base/json/JsonConvert.h"

namespace campfire {

std::string GachaTexts::Number(float value) { return JsonConvert::FormatFloat(value); }

std::string GachaTexts::Percent(float value) { return "+" + Number(value) + "%"; }

std::string GachaTexts::BaseValue(float value) { return "+" + TextFormatterExtensions::exToIdleFormat(value, 1) + "%"; }

// The sign comes from isIncrease alone, so value is meant as a magnitude: 5 with false gives
// "-5%".
std::string GachaTexts::Signed(float value, bool isIncrease) { return std::string(isIncrease ? "+" : "-") + Number(value) + "%"; }

std::string GachaTexts::Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, and char may be signed.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string GachaTexts::RarityName(eGachaItemRarity rarity) { return Upper(std::string(EnumInfo<eGachaItemRarity>::NameOf(rarity))); }

}  // namespace campfire
