#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/format/TimeSpan.h"

namespace campfire {

// Amounts and times as the player reads them. Idle numbers: the mantissa of the amount's
// group of a thousand, its decimals cut (never rounded) to `digits`, then the group's suffix
// (K, M, B, T, Aa .. Dz). Groups below `skipThousand` show no decimals.
// Not-a-number amounts show as 0; infinite ones as the largest finite amount of their sign
// (179.7Dt), so a broken value never shows a foreign glyph or reaches undefined behaviour.
// Main thread only.
class TextFormatterExtensions {
public:
    TextFormatterExtensions() = delete;

    static std::string exFormatCoinsForUi(double amount, int digits = 1, int skipThousand = 1);
    static std::string exToIdleFormat(std::int32_t value, int digits = 1, int skipThousand = 1);
    static std::string exToIdleFormat(std::int64_t value, int digits = 1, int skipThousand = 1);
    static std::string exToIdleFormat(float value, int digits = 1, int skipThousand = 1);
    static std::string exToIdleFormat(double value, int digits = 1, int skipThousand = 1);
    // Per minute: the float rate times 60, then "/m".
    static std::string exToIdleIncome(float value, int digits = 1, int skipThousand = 1);
    // Per second: "/s".
    static std::string exToIdleIncome(double value, int digits = 1, int skipThousand = 1);
    static std::string exFormatCoinsSpeed(float speed);

    // The number in its general form (15 significant digits for a double, 7 for a float),
    // then cut to `digits` decimals.
    static std::string exDotFormat(double value, int digits);
    static std::string exDotFormat(float value, int digits);
    // The separator is "," when the text holds one, else ".".
    static std::string exDotFormat(std::string_view value, int digits);
    // Keeps `digits` characters after the first separator, then drops trailing zeros and a
    // trailing separator. A text without the separator comes back unchanged. Negative digits
    // count as 0.
    static std::string exDotFormat(std::string_view value, std::string_view separator, int digits);

    // Whole seconds (halves to even); 24:00:00 style total hours from a day up, else
    // hh:mm:ss from an hour up, else mm:ss.
    static std::string exToHumanTimeFormat(float seconds);
    // dd hh:mm:ss, hh:mm:ss, mm:ss or ss.
    static std::string exToHumanTimeFormat(double seconds);
    // hh:mm (days not shown).
    static std::string exToHumanTimeFormat(const TimeSpan& time);
    // 2D 5H, 5H 3M or 3M 7S.
    static std::string exToShortTimeFormat(float seconds);
    static std::string exToShortTimeFormat(const TimeSpan& time);
    // "1h 2m 5s", zero parts left out ("25h ", "59s", "" for zero).
    static std::string exToFullTimeFormat(float seconds);
    static std::string exToFullTimeFormat(const TimeSpan& time);

    // "MoveSpeedBonus" gives "Move Speed Bonus": a blank before each A..Z, then trimmed.
    static std::string exSplitCamelCase(std::string_view input);
    // A blank before every upper-case letter (Latin, Greek, Cyrillic) but the first character.
    static std::string exAddSpaceBetweenCapitalLetters(std::string_view text);
    // The capitals of titles and names: a to z become A to Z; every other byte is kept, so a
    // UTF-8 text stays whole.
    static std::string exToUpper(std::string text);

    // The suffix of group `index` (0 .. 108); out of range gives "".
    static const std::string& Suffix(int index);
};

}  // namespace campfire
