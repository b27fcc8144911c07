#pragma once

#include <string>

#include "base/enums/eGachaItemRarity.h"

namespace campfire {

// The gear screens' words and numbers.
class GachaTexts {
public:
    // "+7%", "+7.5%": the shortest form of the value.
    static std::string Percent(float value);
    // The base benefit now: the idle format with one digit.
    static std::string BaseValue(float value);
    // "{sign}{value}%" of a benefit line.
    static std::string Signed(float value, bool isIncrease);
    static std::string Number(float value);
    static std::string Upper(std::string text);
    static std::string RarityName(eGachaItemRarity rarity);
};

}  // namespace campfire
