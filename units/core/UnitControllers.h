#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace campfire {

class AUnitModule;
class UnitMove;
class UnitAnimate;
class UnitStats;
class UnitObjects;
class UnitResources;
class UnitEmoji;
class UnitInfo;
class UnitInteractions;
class UnitHealthbar;
class UnitAudio;

// The ten modules every unit has, in the order they are initialised and disposed.
struct UnitControllers {
    static constexpr std::size_t kSlotCount = 10;
    static constexpr std::array<std::string_view, kSlotCount> kSlotNames{
        "Move", "Animate", "Stats", "Objects", "Resources", "Emoji", "Info", "Interactions", "Healthbar", "Audio"};

    UnitMove* Move = nullptr;
    UnitAnimate* Animate = nullptr;
    UnitStats* Stats = nullptr;
    UnitObjects* Objects = nullptr;
    UnitResources* Resources = nullptr;
    UnitEmoji* Emoji = nullptr;
    UnitInfo* Info = nullptr;
    UnitInteractions* Interactions = nullptr;
    UnitHealthbar* Healthbar = nullptr;
    UnitAudio* Audio = nullptr;

    bool Full() const {
        return Move && Animate && Stats && Objects && Resources && Emoji && Info && Interactions && Healthbar && Audio;
    }
    // The module in slot `index` (slot order), null when the slot is empty.
    AUnitModule* Slot(std::size_t index) const;
};

}  // namespace campfire
